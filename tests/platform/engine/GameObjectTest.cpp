/*
 * Covers how a GameObject stores its components and how look-ups find them on the object itself,
 * below it and above it. The first test builds one small tree with an inactive branch and queries
 * it in each direction, with and without inactive objects. The others check component order and
 * the limits on the layer number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

// Not derived from Behaviour, so finding it through GetComponent shows that a look-up can go by
// interface as well as by component class.
struct ITagged {
    virtual ~ITagged() = default;
    virtual std::string Tag() const = 0;
};

class Tagged : public Behaviour, public ITagged {
public:
    explicit Tagged(std::string tag) : tag(std::move(tag)) {}
    std::string Tag() const override { return tag; }
    std::string tag;
};

class Plain : public Behaviour {};

// Reduces the found components to their tags, so one comparison checks both which were found and
// in what order.
std::vector<std::string> Tags(const std::vector<Tagged*>& found) {
    std::vector<std::string> tags;
    for (const Tagged* each : found) tags.push_back(each->tag);
    return tags;
}

}  // namespace

TEST(GameObject, LooksUpComponentsByTypeAndInterfaceInHierarchyOrder) {
    TestEngine engine;
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Plain>();
    root.AddComponent<Tagged>("root");
    GameObject& a = GameObject::Create("a", root.transform());
    a.AddComponent<Tagged>("a");
    GameObject& a1 = GameObject::Create("a1", a.transform());
    a1.AddComponent<Tagged>("a1");
    GameObject& b = GameObject::Create("b", root.transform());
    b.AddComponent<Tagged>("b");
    // Switching b off also makes b1 inactive in the hierarchy, though b1's own flag is never
    // cleared.
    b.SetActive(false);
    GameObject& b1 = GameObject::Create("b1", b.transform());
    b1.AddComponent<Tagged>("b1");

    ASSERT_NE(root.GetComponent<ITagged>(), nullptr);
    EXPECT_EQ(root.GetComponent<ITagged>()->Tag(), "root");
    EXPECT_EQ(root.GetComponent<Transform>(), &root.transform());
    // Plain and Tagged count as Behaviours; the Transform does not.
    EXPECT_EQ(root.GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(a.GetComponent<Plain>(), nullptr);

    using Tags_ = std::vector<std::string>;
    EXPECT_EQ(Tags(root.GetComponentsInChildren<Tagged>()), (Tags_{"root", "a", "a1"}));
    // The order is depth first: a1, below a, comes before a's sibling b.
    EXPECT_EQ(Tags(root.GetComponentsInChildren<Tagged>(true)), (Tags_{"root", "a", "a1", "b", "b1"}));
    EXPECT_EQ(a.GetComponentInChildren<Tagged>()->tag, "a");
    EXPECT_EQ(b.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Tagged>(true)->tag, "b");
    // The search climbs from a1 through a to root, the only object with a Plain.
    EXPECT_EQ(a1.GetComponentInParent<Plain>(), root.GetComponent<Plain>());
    EXPECT_EQ(a1.GetComponentInParent<Tagged>()->tag, "a1");
    EXPECT_EQ(b1.GetComponentInParent<Tagged>()->tag, "root");  // the inactive ones are passed over
    EXPECT_EQ(b1.GetComponentInParent<Tagged>(true)->tag, "b1");
    EXPECT_EQ(a1.GetComponent<Tagged>()->GetComponentInParent<Plain>(), root.GetComponent<Plain>());
}

TEST(GameObject, ComponentsKeepTheOrderTheyWereAddedIn) {
    TestEngine engine;
    GameObject& object = GameObject::Create("object");
    Plain& first = object.AddComponent<Plain>();
    Tagged& second = object.AddComponent<Tagged>("x");
    // Three, not two: the Transform is there from creation and holds slot 0.
    ASSERT_EQ(object.componentCount(), 3u);
    EXPECT_EQ(&object.GetComponentAt(0), &object.transform());
    EXPECT_EQ(&object.GetComponentAt(1), &first);
    EXPECT_EQ(&object.GetComponentAt(2), &second);
    EXPECT_EQ(&second.gameObject(), &object);
    EXPECT_EQ(second.name(), "object");
}

TEST(GameObject, LayerStaysWithinItsRange) {
    TestEngine engine;
    GameObject& object = GameObject::Create("layered");
    object.SetLayer(6);
    object.SetLayer(32);
    object.SetLayer(-1);
    EXPECT_EQ(object.layer(), 6);
    // Both 32 and -1 are refused with a log line, and the layer stays at 6.
    EXPECT_EQ(engine.log().CountContaining("on 'layered' ignored: layers are 0 to 31"), 2);
}
