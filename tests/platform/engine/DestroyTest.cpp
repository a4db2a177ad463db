#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/CallRecorder.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

class DestroyTest : public ::testing::Test {
protected:
    DestroyTest() { CallLog::Clear(); }
    TestEngine engine;
};

struct IScored {
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

class Scored : public Behaviour, public IScored {
public:
    int Score() const override { return 3; }
};

}  // namespace

TEST_F(DestroyTest, RefTestsTrueUntilTheEndOfTheFrameThenFalse) {
    Ref<Recorder> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none, nullptr);

    Recorder& target = MakeRecorder("target");
    Ref<Recorder> ref(target);
    Ref<Behaviour> asBase = ref;
    Ref<GameObject> object(target.gameObject());
    Ref<Transform> transform(target.transform());
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref, &target);
    EXPECT_EQ(asBase, ref.Get());

    Destroy(target.gameObject());
    EXPECT_TRUE(ref);
    EXPECT_TRUE(target.isMarkedForDestruction());
    engine.Step();
    for (bool alive : {static_cast<bool>(ref), static_cast<bool>(asBase), static_cast<bool>(object),
                       static_cast<bool>(transform)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref, none);
}

TEST_F(DestroyTest, RefToAnInterfaceFollowsTheComponentBehindIt) {
    Scored& scored = engine.Spawn<Scored>();
    IScored* found = scored.GetComponent<IScored>();
    ASSERT_NE(found, nullptr);
    Ref<IScored> ref(found);
    EXPECT_EQ(ref->Score(), 3);
    Destroy(scored);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, HandlerMayReadAnObjectDestroyedEarlierInTheSameFrame) {
    Recorder& killer = MakeRecorder("killer");
    Recorder& victim = MakeRecorder("victim");
    Recorder& reader = MakeRecorder("reader");
    GameObject& victimChild = GameObject::Create("victimChild", victim.transform());
    victim.value = 42;
    Ref<Recorder> victimRef(victim);
    killer.onUpdate = [&](Recorder&) { Destroy(victim.gameObject()); };
    std::string seen;
    bool childMarked = false;
    reader.onUpdate = [&](Recorder&) {
        if (!victimRef) return;
        seen = victimRef->gameObject().name + "=" + std::to_string(victimRef->value);
        childMarked = victimChild.isMarkedForDestruction();
    };
    engine.Step();
    EXPECT_EQ(seen, "victim=42");
    EXPECT_TRUE(childMarked);
    EXPECT_FALSE(victimRef);
}

TEST_F(DestroyTest, TreeRunsOnDisableThenOnDestroyChildrenFirst) {
    Recorder& root = MakeRecorder("root");
    GameObject& child = GameObject::Create("child", root.transform());
    child.AddComponent<Recorder>("child");
    GameObject& grandchild = GameObject::Create("grandchild", child.transform());
    grandchild.AddComponent<Recorder>("grandchild");
    GameObject& second = GameObject::Create("second", root.transform());
    second.AddComponent<Recorder>("second");
    engine.Step();
    CallLog::Clear();

    Destroy(root.gameObject());
    EXPECT_TRUE(CallLog::lines().empty());
    engine.Step();
    const Lines teardown = [] {
        Lines found;
        for (const auto& line : CallLog::lines()) {
            if (line.find(".OnDisable") != std::string::npos ||
                line.find(".OnDestroy") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }();
    EXPECT_EQ(teardown,
              (Lines{"grandchild.OnDisable", "child.OnDisable", "second.OnDisable", "root.OnDisable",
                     "grandchild.OnDestroy", "child.OnDestroy", "second.OnDestroy", "root.OnDestroy"}));
}

TEST_F(DestroyTest, RepeatedOrStaleDestroyIsHarmless) {
    Recorder& target = MakeRecorder("target");
    Ref<GameObject> object(target.gameObject());
    Destroy(target.gameObject());
    Destroy(target.gameObject());
    Destroy(target);
    Destroy(static_cast<GameObject*>(nullptr));
    engine.Step();
    Destroy(object);  // a dead Ref
    Destroy(Ref<Recorder>());
    engine.Step();
    EXPECT_EQ(CallLog::Starting("target.OnDestroy").size(), 1u);
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Error), 0);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    Recorder& doomed = MakeRecorder("doomed");
    Recorder& kept = doomed.gameObject().AddComponent<Recorder>("kept");
    Ref<GameObject> object(doomed.gameObject());
    Destroy(doomed);
    EXPECT_EQ(object->GetComponent<Recorder>(), &doomed);  // still there until the frame ends
    engine.Step();
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), &kept);
    EXPECT_EQ(CallLog::Starting("doomed.OnD"), (Lines{"doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(CallLog::Starting("kept.OnD").size(), 0u);
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    GameObject& object = GameObject::Create("solid");
    Destroy(object.transform());
    engine.Step();
    EXPECT_EQ(engine.log().CountContaining("Destroy refused: the Transform of 'solid'"), 1);
    EXPECT_EQ(&object.transform().gameObject(), &object);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    Recorder& target = MakeRecorder("target");
    Ref<Recorder> ref(target);
    Destroy(target.gameObject(), 0.5f);
    EXPECT_FALSE(target.isMarkedForDestruction());
    engine.Step(29);  // 29/60 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    engine.Step(100);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    engine.Step();  // 30/60 s
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject& object = GameObject::Create("sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>("sleeper");
    Destroy(object);
    engine.Step();
    EXPECT_TRUE(CallLog::lines().empty());
}

TEST_F(DestroyTest, DestroyCalledFromOnDestroyStillHappensThisFrame) {
    Recorder& first = MakeRecorder("first");
    Recorder& second = MakeRecorder("second");
    Ref<Recorder> secondRef(second);
    first.onDestroy = [&](Recorder&) { Destroy(second.gameObject()); };
    Destroy(first.gameObject());
    engine.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(CallLog::Starting("second.OnDestroy").size(), 1u);
}
