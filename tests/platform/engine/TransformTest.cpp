#include <gtest/gtest.h>

#include "platform/engine/CallRecorder.h"
#include "support/TestEngine.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() { CallLog::Clear(); }
    TestEngine engine;
};

}  // namespace

TEST_F(TransformTest, ChildWorldValuesComposeThroughTheParent) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // forward turns into right
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform& child = GameObject::Create("child", parent).transform();
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});

    ExpectNear(child.position(), {12.0f, 0.0f, 0.0f});
    ExpectNear(child.forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(child.right(), {0.0f, 0.0f, -1.0f});
    ExpectNear(child.up(), {0.0f, 1.0f, 0.0f});
    ExpectNear(child.lossyScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(parent.TransformPoint({0.0f, 0.0f, 1.0f}), {12.0f, 0.0f, 0.0f});
    ExpectNear(parent.InverseTransformPoint({12.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
    ExpectNear(parent.TransformDirection({0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f});
    ExpectNear(parent.InverseTransformDirection({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
    const glm::vec4 viaMatrix = child.localToWorldMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    ExpectNear(Vector3(viaMatrix), child.position());
    EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3f);

    child.SetPosition({10.0f, 4.0f, 0.0f});
    ExpectNear(child.localPosition(), {0.0f, 2.0f, 0.0f});
    child.SetRotation(Math::identity);
    ExpectNear(child.forward(), {0.0f, 0.0f, 1.0f});
    ExpectNear(child.localEulerAngles(), {0.0f, 270.0f, 0.0f});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPositionAndRotation({5.0f, 0.0f, 0.0f}, Math::Euler(0.0f, 90.0f, 0.0f));
    Transform& kept = GameObject::Create("kept").transform();
    kept.SetPosition({1.0f, 2.0f, 3.0f});
    kept.SetParent(parent);
    ExpectNear(kept.position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(kept.forward(), {0.0f, 0.0f, 1.0f});

    Transform& local = GameObject::Create("local").transform();
    local.SetPosition({0.0f, 0.0f, 1.0f});
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {0.0f, 0.0f, 1.0f});
    ExpectNear(local.position(), {6.0f, 0.0f, 0.0f});

    local.SetParent(nullptr);
    ExpectNear(local.position(), {6.0f, 0.0f, 0.0f});
    EXPECT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(&parent.GetChild(0), &kept);
    EXPECT_EQ(&kept.root(), &parent);
    EXPECT_TRUE(kept.IsChildOf(parent));
}

TEST_F(TransformTest, ParentingUnderItsOwnChildIsRefused) {
    Transform& top = GameObject::Create("top").transform();
    Transform& below = GameObject::Create("below", top).transform();
    top.SetParent(below);
    top.SetParent(top);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(below.parent(), &top);
    EXPECT_EQ(engine.log().CountContaining("SetParent refused"), 2);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& shelf = GameObject::Create("shelf");
    shelf.SetActive(false);
    Recorder& item = MakeRecorder("item");
    item.transform().SetParent(shelf.transform());
    EXPECT_FALSE(item.gameObject().activeInHierarchy());
    item.transform().SetParent(nullptr);
    EXPECT_TRUE(item.gameObject().activeInHierarchy());
    EXPECT_EQ(CallLog::lines(),
              (std::vector<std::string>{"item.Awake", "item.OnEnable", "item.OnDisable", "item.OnEnable"}));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    Transform& eye = GameObject::Create("eye").transform();
    eye.SetPosition({1.0f, 0.0f, 1.0f});
    eye.LookAt({1.0f, 0.0f, 5.0f});
    ExpectNear(eye.forward(), {0.0f, 0.0f, 1.0f});
    eye.LookAt({-3.0f, 0.0f, 1.0f});
    ExpectNear(eye.forward(), {-1.0f, 0.0f, 0.0f});
    ExpectNear(eye.up(), {0.0f, 1.0f, 0.0f});
}
