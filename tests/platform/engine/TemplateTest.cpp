#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/CallRecorder.h"
#include "platform/engine/TemplateRegistry.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

class Wheel : public Behaviour {
public:
    float radius = 0.0f;
};

// Reads, in Awake, what the builder set on it and on its children.
class Car : public Behaviour {
public:
    int seats = 0;
    std::string seen;

protected:
    void Awake() override {
        const auto wheels = GetComponent<Transform>()->gameObject().GetComponentsInChildren<Wheel>();
        seen = std::to_string(seats) + " seats, " + std::to_string(wheels.size()) + " wheels of " +
               (wheels.empty() ? std::string("?") : std::to_string(static_cast<int>(wheels[0]->radius)));
    }
};

Template CarTemplate() {
    return Template("Car", [](GameObject& root) {
        root.AddComponent<Car>().seats = 4;
        for (int i = 0; i < 2; ++i) {
            GameObject& wheel = GameObject::Create("Wheel", root.transform());
            wheel.AddComponent<Wheel>().radius = 3.0f;
        }
    });
}

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() { CallLog::Clear(); }
    TestEngine engine;
};

}  // namespace

TEST_F(TemplateTest, AwakeSeesTheWholeTreeAndTheFieldsTheBuilderSet) {
    GameObject& car = Instantiate(CarTemplate());
    EXPECT_EQ(car.name, "Car");
    EXPECT_EQ(car.GetComponent<Car>()->seen, "4 seats, 2 wheels of 3");
}

TEST_F(TemplateTest, HooksRunInCreationOrderOnceTheOutermostBuildEnds) {
    const Template inner("inner", [](GameObject& root) { root.AddComponent<Recorder>("inner"); });
    const Template outer("outer", [&](GameObject& root) {
        root.AddComponent<Recorder>("outer");
        Instantiate(inner, root.transform());
        EXPECT_TRUE(CallLog::lines().empty());  // nothing wakes while the tree is being built
        GameObject::Create("sleeper", root.transform())
            .AddComponent<Recorder>("sleeper")
            .gameObject()
            .SetActive(false);
        GameObject::Create("last", root.transform()).AddComponent<Recorder>("last");
    });
    Instantiate(outer);
    EXPECT_EQ(CallLog::lines(), (Lines{"outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable",
                                       "last.Awake", "last.OnEnable"}));
}

TEST_F(TemplateTest, PlacesTheRootInTheWorldOrUnderAParent) {
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({0.0f, 10.0f, 0.0f});
    const Template offset("offset", [](GameObject& root) {
        root.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    });

    GameObject& placed = Instantiate(offset, {5.0f, 0.0f, 0.0f}, Math::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FLOAT_EQ(placed.transform().position().x, 5.0f);
    EXPECT_NEAR(placed.transform().forward().x, 1.0f, 1e-5f);

    GameObject& local = Instantiate(offset, holder.transform());
    EXPECT_EQ(local.transform().parent(), &holder.transform());
    EXPECT_FLOAT_EQ(local.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(local.transform().position().y, 10.0f);

    GameObject& both = Instantiate(offset, {0.0f, 0.0f, 2.0f}, Math::identity, holder.transform());
    EXPECT_FLOAT_EQ(both.transform().position().z, 2.0f);
    EXPECT_FLOAT_EQ(both.transform().localPosition().y, -10.0f);
}

TEST_F(TemplateTest, InstanceUnderAnInactiveParentWakesWhenTheParentDoes) {
    GameObject& pool = GameObject::Create("pool");
    pool.SetActive(false);
    const Template item("item", [](GameObject& root) { root.AddComponent<Recorder>("item"); });
    Instantiate(item, pool.transform());
    EXPECT_TRUE(CallLog::lines().empty());
    pool.SetActive(true);
    EXPECT_EQ(CallLog::lines(), (Lines{"item.Awake", "item.OnEnable"}));
}

TEST_F(TemplateTest, BuilderFailureIsLoggedAndLeavesWhatWasBuilt) {
    const Template broken("broken", [](GameObject& root) {
        root.AddComponent<Recorder>("broken");
        throw std::runtime_error("missing mesh");
    });
    GameObject& made = Instantiate(broken);
    EXPECT_EQ(engine.log().Count("Template 'broken' failed while building: missing mesh"), 1);
    EXPECT_EQ(CallLog::lines(), (Lines{"broken.Awake", "broken.OnEnable"}));
    EXPECT_NE(made.GetComponent<Recorder>(), nullptr);
}

TEST_F(TemplateTest, RegistryFindsTemplatesByName) {
    TemplateRegistry::Register(CarTemplate());
    TemplateRegistry::Register(Template("Crate", nullptr));
    ASSERT_TRUE(TemplateRegistry::Contains("Car"));
    const Template* car = TemplateRegistry::Find("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(Instantiate(*car).GetComponent<Car>()->seats, 4);
    EXPECT_EQ(Instantiate(*TemplateRegistry::Find("Crate")).componentCount(), 1u);

    TemplateRegistry::Register(Template("Car", [](GameObject& root) { root.name = "Replaced"; }));
    EXPECT_EQ(Instantiate(*TemplateRegistry::Find("Car")).name, "Replaced");
    EXPECT_EQ(TemplateRegistry::Find("Plane"), nullptr);
    EXPECT_EQ(engine.log().Count("No template named 'Plane'"), 1);
}
