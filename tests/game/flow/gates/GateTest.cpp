#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/LevelGates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/gates/Gate.h"
#include "game/flow/gates/GateKeyLockController.h"
#include "game/flow/gates/GateLock.h"
#include "game/flow/gates/GateMoneyLockController.h"
#include "game/flow/gates/LevelGateRoad.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/NavmeshSurfaceRefresher.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"
#include "support/TestEngine.h"

namespace {

using namespace GameSession;

// A save on the second level, the first with a gate, in the given variant.
void SeedSecondLevel(const TempDataDir& data, bool keyGates, int keys, int money) {
    Seed(data, [=](SaveManager& save) {
        save.state.levelCounter = 2;
        save.state.lastLevelID = 2;
        save.state.gateUnlockedWithKey = keyGates;
        save.state.currentGateKeyAmount = keys;
        save.state.currentCurrencyAmount = money;
    });
}

Gate& TheGate() {
    return *First<Gate>();
}

Text& LockText(const GateLockController& lock) {
    return *lock.gameObject().GetComponentInChildren<Text>(true);
}

// The gate's two sides and the middle of the fenced ground behind it, in the world.
Vector3 InFront() {
    return TheGate().transform().TransformPoint(Vector3(0.0f, 0.0f, -3.0f));
}
Vector3 Behind() {
    return TheGate().transform().TransformPoint(LevelGates::gatedGroundCentre - LevelGates::gatePosition);
}

NavMeshPathStatus PathIntoTheFencedArea() {
    NavMeshPath path;
    if (!NavMesh::CalculatePath(InFront(), Behind(), path)) return NavMeshPathStatus::PathInvalid;
    return path.status;
}

float HingeYaw(const Transform& hinge) {
    const float yaw = Math::EulerAngles(hinge.localRotation()).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

struct EventCount {
    int count = 0;
    ScopedConnection connection = EventManager::Get<GateUnlocked>().Connect(+[] { ++current->count; });
    EventCount() { current = this; }
    ~EventCount() { current = nullptr; }
    static inline EventCount* current = nullptr;
};

// Once the lock has reported the unlock: the doors start 1 s later and stand open 1 s after that, when
// the navigation mesh is rebuilt (in place a fixed count of frames later) and the fenced ground is
// reachable; the lock and the barrier go 1.5 s after the unlock.
void ExpectTheGateToOpen(PlaySession& session, GateLockController& lock) {
    Gate& gate = TheGate();
    const long long unlocked = session.frameCount();
    EXPECT_TRUE(lock.nonWalkableArea->activeSelf());
    EXPECT_FALSE(gate.IsDoorOpen());
    ASSERT_TRUE(RunUntil(
        session, [&] { return gate.IsDoorOpen(); }, 1.5));
    EXPECT_NEAR(session.frameCount() - unlocked, 60, 2);
    ASSERT_TRUE(RunUntil(
        session, [&] { return !lock.nonWalkableArea->activeSelf(); }, 1.0));
    EXPECT_NEAR(session.frameCount() - unlocked, 90, 2);
    EXPECT_FALSE(lock.gateLock->gameObject().activeSelf());
    RunFor(session, 0.7);
    EXPECT_NEAR(HingeYaw(*gate.leftDoorHinge), -90.0f, 0.5f);
    EXPECT_NEAR(HingeYaw(*gate.rightDoorHinge), 90.0f, 0.5f);
    // The mesh built as the doors stood open comes a fixed count of frames later.
    RunFor(session, NavmeshSurfaceRefresher::framesUntilNewMesh / 60.0);
    EXPECT_EQ(PathIntoTheFencedArea(), NavMeshPathStatus::PathComplete);
}

// After a restart the lock is open without a word: no GateUnlocked, the doors stand open at once, lock
// and barrier are gone and the mesh the town builds as it starts leads in.
void ExpectStillOpenAfterARestart(const TempDataDir& data) {
    EventCount unlocks;
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    GateLockController& lock = *First<GateLockController>();
    EXPECT_TRUE(lock.IsUnlocked());
    EXPECT_TRUE(TheGate().IsDoorOpen());
    EXPECT_NEAR(HingeYaw(*TheGate().leftDoorHinge), -90.0f, 0.5f);
    EXPECT_FALSE(lock.nonWalkableArea->activeSelf());
    EXPECT_FALSE(lock.gateLock->gameObject().activeSelf());
    EXPECT_FALSE(lock.playerInteractionArea->gameObject().activeSelf());
    EXPECT_EQ(unlocks.count, 0);
    EXPECT_EQ(PathIntoTheFencedArea(), NavMeshPathStatus::PathComplete);
}

}  // namespace

// A key lock needing 3 with the player holding 5 takes the 3 at once ("3/3", 2 kept), the keys fly in a
// quarter second apart and the third to land opens it: GateUnlocked and its milestone, then the doors.
TEST(Gates, AKeyGateTakesTheKeysItNeedsAndOpensAsTheLastLands) {
    TempDataDir data("gate-keys");
    SeedSecondLevel(data, true, 5, 0);
    {
        EventCount unlocks;
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        auto* lock = First<GateKeyLockController>();
        ASSERT_NE(lock, nullptr) << "key gates on this save " << SaveManager::Instance->state.levelCounter
                                 << " " << SaveManager::Instance->state.lastLevelID << " "
                                 << (LevelManager::Instance->CurrentLevel()
                                         ? LevelManager::Instance->CurrentLevel()->LevelID()
                                         : -1)
                                 << " " << SaveManager::Instance->state.gateUnlockedWithKey << " "
                                 << All<Gate>().size();
        lock->unlockGateKeyAmount = 3;
        lock->SetAmountOfGateKeyForUnlockText();
        EXPECT_EQ(LockText(*lock).text, "0/3");
        EXPECT_EQ(PathIntoTheFencedArea(), NavMeshPathStatus::PathPartial) << "fenced while locked";

        Teleport(lock->playerInteractionArea->transform().position());
        ASSERT_TRUE(RunUntil(
            session, [] { return SaveManager::Instance->GetGateKeyAmount() < 5; }, 1.0));
        const long long given = session.frameCount();
        EXPECT_EQ(SaveManager::Instance->GetGateKeyAmount(), 2);
        EXPECT_EQ(LockText(*lock).text, "3/3");
        ASSERT_TRUE(RunUntil(
            session, [&] { return lock->IsUnlocked(); }, 3.0));
        // The third key waits 0.5 s, then flies its two half-second legs.
        EXPECT_NEAR(session.frameCount() - given, 90, 3);
        EXPECT_EQ(unlocks.count, 1);
        EXPECT_TRUE(SaveManager::Instance->IsFirstTimeEventSent(FirstTimeEventID::GateUnlocked));
        EXPECT_EQ(SaveManager::Instance->GetGateKeyAmount(), 2);
        ExpectTheGateToOpen(session, *lock);
        Park();
    }
    ExpectStillOpenAfterARestart(data);
}

// With fewer keys than needed all are given ("1/3") and the lock waits for the rest. A save taken while
// the last key is still in the air comes back open, doors and all.
TEST(Gates, AKeyGateWaitsForMoreKeysAndASaveWithTheLastKeyInTheAirComesBackOpen) {
    TempDataDir data("gate-keys-short");
    SeedSecondLevel(data, true, 1, 0);
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        auto* lock = First<GateKeyLockController>();
        ASSERT_NE(lock, nullptr);
        lock->unlockGateKeyAmount = 3;
        Teleport(lock->playerInteractionArea->transform().position());
        RunFor(session, 2.0);
        EXPECT_EQ(LockText(*lock).text, "1/3");
        EXPECT_EQ(SaveManager::Instance->GetGateKeyAmount(), 0);
        EXPECT_FALSE(lock->IsUnlocked());
        Park();
        RunFor(session, 0.2);

        SaveManager::Instance->IncreaseCollectedGateKeyAmount();
        SaveManager::Instance->IncreaseCollectedGateKeyAmount();
        Teleport(lock->playerInteractionArea->transform().position());
        ASSERT_TRUE(RunUntil(
            session, [] { return SaveManager::Instance->GetGateKeyAmount() == 0; }, 1.0));
        EXPECT_EQ(LockText(*lock).text, "3/3");
        session.SaveNow();
        EXPECT_FALSE(lock->IsUnlocked()) << "decided as the last key lands";
        // The run ends here, the keys still flying.
    }
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    // Saved as not yet unlocked, with every key it needs given: it comes back open, the doors follow.
    auto* lock = First<GateKeyLockController>();
    EXPECT_EQ(lock->CurrentGateKeyAmount(), 3);
    EXPECT_TRUE(lock->IsUnlocked());
    EXPECT_TRUE(TheGate().IsDoorOpen());
    EXPECT_FALSE(lock->nonWalkableArea->activeSelf());
}

// The money lock pays every frame, a step by the time held (1 up to 0.5 s, 2 up to 1 s, 3 up to 2 s, 5 up
// to 3 s, 8 beyond), lowered to what is still needed and to what the player holds; it opens as the
// first coin lands after the price is reached, never in the frame that paid it.
TEST(Gates, AMoneyGatePaysByHoldTimeWithinWhatIsNeededAndHeld) {
    for (const auto& [seconds, step] : std::vector<std::pair<float, int>>{{0.1f, 1},
                                                                          {0.5f, 1},
                                                                          {0.6f, 2},
                                                                          {1.0f, 2},
                                                                          {1.5f, 3},
                                                                          {2.0f, 3},
                                                                          {2.5f, 5},
                                                                          {3.0f, 5},
                                                                          {3.1f, 8}})
        EXPECT_EQ(GateMoneyLockController::StepForHoldTime(seconds), step) << seconds;

    TempDataDir data("gate-money");
    SeedSecondLevel(data, false, 0, 590);
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        auto* lock = First<GateMoneyLockController>();
        ASSERT_NE(lock, nullptr) << "money gates on this save";
        lock->unlockPrice = 600;
        Teleport(lock->playerInteractionArea->transform().position());
        std::vector<int> steps;
        int before = SaveManager::Instance->GetCurrentCurrencyAmount();
        for (int f = 0; f < 60 * 5 && SaveManager::Instance->GetCurrentCurrencyAmount() > 0; ++f) {
            session.Step();
            const int money = SaveManager::Instance->GetCurrentCurrencyAmount();
            if (money != before) steps.push_back(before - money);
            before = money;
        }
        ASSERT_GE(steps.size(), 4u);
        EXPECT_NEAR(std::count(steps.begin(), steps.end(), 1), 30, 1);
        EXPECT_NEAR(std::count(steps.begin(), steps.end(), 2), 30, 1);
        EXPECT_NEAR(std::count(steps.begin(), steps.end(), 3), 60, 1);
        EXPECT_NEAR(std::count(steps.begin(), steps.end(), 5), 60, 1);
        // About 570 paid in 3 s; then steps of 8 until the last, lowered to what the player still holds.
        EXPECT_EQ(steps[steps.size() - 2], 8);
        EXPECT_LT(steps.back(), 8);
        EXPECT_EQ(lock->CurrentMoneySpent(), 590);
        EXPECT_EQ(LockText(*lock).text, "10");
        RunFor(session, 1.5);
        EXPECT_FALSE(lock->IsUnlocked());

        // 10 still needed: the last step is lowered to it, and the lock waits for a coin to land.
        SaveManager::Instance->IncreaseCurrentCurrencyAmount(100);
        ASSERT_TRUE(RunUntil(
            session, [&] { return lock->CurrentMoneySpent() == 600; }, 1.0));
        EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), 90);
        EXPECT_FALSE(lock->IsUnlocked());
        ASSERT_TRUE(RunUntil(
            session, [&] { return lock->IsUnlocked(); }, 1.5));
        EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), 90);
        ExpectTheGateToOpen(session, *lock);
        Park();
    }
    ExpectStillOpenAfterARestart(data);
}

// The level's road leaves the ground layer only while the release-to-dig step runs.
TEST(Gates, TheRoadIsOffTheGroundLayerOnlyDuringReleaseToDig) {
    TestEngine engine;
    GameObject& road = GameObject::Create("Road");
    road.SetLayer(LayerMask::NameToLayer("Ground"));
    road.AddComponent<LevelGateRoad>();
    Tutorial& releaseToDig = engine.Spawn<Tutorial>("ReleaseToDig");
    releaseToDig.tutorialID = TutorialID::ReleaseToDig;
    Tutorial& other = engine.Spawn<Tutorial>("CollectSoil");
    other.tutorialID = TutorialID::CollectSoil;

    EventManager::Get<TutorialStarted>().Execute(&other);
    EXPECT_EQ(road.layer(), LayerMask::NameToLayer("Ground"));
    EventManager::Get<TutorialStarted>().Execute(&releaseToDig);
    EXPECT_EQ(road.layer(), LayerMask::NameToLayer("Default"));
    EventManager::Get<TutorialEnded>().Execute(&other);
    EXPECT_EQ(road.layer(), LayerMask::NameToLayer("Default"));
    EventManager::Get<TutorialEnded>().Execute(&releaseToDig);
    EXPECT_EQ(road.layer(), LayerMask::NameToLayer("Ground"));
}
