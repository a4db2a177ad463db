/*
 * Drives the save cycle with fake savers and counts what reaches the store. SaveController::Save
 * raises the Save event, the subscribed savers hand their parts to SaveManager, SaveManager raises
 * SaveDataWrite for each part, and the store is written once, after the last part and before Save
 * returns. Savers subscribe when spawned but are counted in by Start on the next engine step, so
 * the place of the Step call decides whether the two numbers agree. Timed, upgrade and focus-loss
 * saves are measured by the same store write count.
 */
#include "game/framework/save/SaveController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace {

// A saver as the game's savers are: counted in when it starts, out when destroyed, subscribed while
// enabled, and one SaveManager write per Save. It notes how many store writes had happened when it wrote.
class FakeSaver final : public Behaviour {
public:
    std::string workerID = "worker";
    bool requestsSaveWhileSaving = false;
    std::vector<int> storeWritesSeen;

protected:
    void Start() override { SaveController::Instance->IncreaseSaveRequestNumber(); }
    void OnDestroy() override {
        // The controller may already be gone when a saver is destroyed, for example while the
        // engine is torn down.
        if (SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    }
    void OnEnable() override { EventManager::Get<::Save>().AddListener(this, &FakeSaver::OnSave); }
    void OnDisable() override { EventManager::Get<::Save>().RemoveListener(this, &FakeSaver::OnSave); }

private:
    void OnSave() {
        // Read before the part is handed in: the store can be written inside the last saver's
        // SaveWorkerStackData call, and a count read afterwards would include that write.
        storeWritesSeen.push_back(KeyValueStore::Current()->writes());
        if (requestsSaveWhileSaving) SaveController::Instance->Save();
        SaveManager::Instance->SaveWorkerStackData(workerID, {});
    }
};

struct ReportCounter {
    int count = 0;
    ScopedConnection connection = EventManager::Get<SaveDataWrite>().Connect(this, &ReportCounter::OnWrite);
    void OnWrite() { ++count; }
};

class SaveControllerTest : public ::testing::Test {
protected:
    // Members are built in this order, so the engine exists before anything is spawned and the
    // manager exists before the controller.
    TestEngine engine;
    SaveManager& manager = engine.Spawn<SaveManager>("SaveManager");
    SaveController& controller = engine.Spawn<SaveController>("SaveController");
    ReportCounter reports;

    FakeSaver& AddSaver(const std::string& id) {
        // Spawning subscribes the saver at once. The id can still be set afterwards because it is
        // first read in OnSave.
        FakeSaver& saver = engine.Spawn<FakeSaver>(id);
        saver.workerID = id;
        return saver;
    }
    std::vector<FakeSaver*> AddSavers(int count, const std::string& prefix) {
        std::vector<FakeSaver*> savers;
        for (int i = 0; i < count; ++i) savers.push_back(&AddSaver(prefix + std::to_string(i)));
        return savers;
    }

    // Tests compare this with an earlier reading, not with 0, because spawning the manager on an
    // empty store already writes a first-run record.
    int writes() { return engine.store().writes(); }

    // The worker ids the stored record holds.
    std::vector<std::string> StoredWorkerIDs() {
        std::vector<std::string> ids;
        const auto text = Helper::Decrypt(engine.store().GetString(SaveManager::saveKey));
        // A text that cannot be read gives an empty list, so the caller's check on the ids fails
        // instead of this helper.
        if (!text) return ids;
        const auto state = Helper::Deserialize<SaveState>(*text);
        if (!state) return ids;
        for (const WorkerIDStackDataEntry& entry : state->workerIDStackDataEntries)
            ids.push_back(entry.workerID);
        return ids;
    }
};

TEST_F(SaveControllerTest, OneSaveWithSixSaversGivesSixReportsAndOneStoreWriteInsideTheCall) {
    const std::vector<FakeSaver*> savers = AddSavers(6, "worker_");
    // Runs Start of the six savers. Without this step they would be subscribed while the count was
    // still 0.
    engine.Step();
    ASSERT_EQ(controller.SaveRequestNumber(), 6);
    const int before = writes();

    controller.Save();

    EXPECT_EQ(reports.count, 6);
    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 1);
    for (const FakeSaver* saver : savers)  // every part was in before the store was written
        EXPECT_EQ(saver->storeWritesSeen, std::vector<int>{before});
    EXPECT_EQ(StoredWorkerIDs().size(), 6u);
}

TEST_F(SaveControllerTest, SaveWithoutAnySaverWritesNothing) {
    engine.Step();
    const int before = writes();
    controller.Save();
    EXPECT_EQ(writes(), before);
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 0);
}

// Savers that are subscribed but not yet counted in, or counted in but disabled, must neither write the
// store early nor stall a cycle, and one cycle's count must not leak into the next.
struct MismatchCase {
    const char* name;
    int started;   // counted in and subscribed
    int fresh;     // made in the frame of the save: subscribed, not yet counted in
    int disabled;  // counted in, then disabled

    // GoogleTest finds this friend by argument lookup and prints the name in failure messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.name; }
};

class SaveControllerMismatchTest : public SaveControllerTest,
                                   public ::testing::WithParamInterface<MismatchCase> {};

// In the case Both, the count is 4 + 2 = 6 while 4 + 1 = 5 savers are subscribed, so waiting for
// the count would stall the cycle. In SubscribedBeforeCountedIn it is 5 against 6, and trusting
// the count would write the store with one part missing.
TEST_P(SaveControllerMismatchTest, EveryCycleWritesOnceAfterEverySubscribedSaverWrote) {
    const MismatchCase& c = GetParam();
    std::vector<FakeSaver*> answering = AddSavers(c.started, "started_");
    const std::vector<FakeSaver*> disabled = AddSavers(c.disabled, "disabled_");
    engine.Step();
    // Disabling unsubscribes a saver but leaves it in the count, which these savers lower only in
    // OnDestroy.
    for (FakeSaver* saver : disabled) saver->SetEnabled(false);
    for (FakeSaver* saver : AddSavers(c.fresh, "fresh_")) answering.push_back(saver);

    // No Step runs between the cycles, so the fresh savers stay uncounted in all three. A report
    // left over from one cycle would make the next one write early.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const int before = writes();
        const int reportsBefore = reports.count;
        controller.Save();
        EXPECT_EQ(writes(), before + 1);
        EXPECT_EQ(reports.count - reportsBefore, c.started + c.fresh);
        for (const FakeSaver* saver : answering) EXPECT_EQ(saver->storeWritesSeen.back(), before);
    }
    for (const FakeSaver* saver : disabled) EXPECT_TRUE(saver->storeWritesSeen.empty());
    std::vector<std::string> stored = StoredWorkerIDs();
    for (const FakeSaver* saver : answering)
        EXPECT_NE(std::find(stored.begin(), stored.end(), saver->workerID), stored.end()) << saver->workerID;
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 3);
}

INSTANTIATE_TEST_SUITE_P(Savers, SaveControllerMismatchTest,
                         ::testing::Values(MismatchCase{"SubscribedBeforeCountedIn", 5, 1, 0},
                                           MismatchCase{"OnlyUncountedSavers", 0, 2, 0},
                                           MismatchCase{"CountedInButDisabled", 5, 0, 1},
                                           MismatchCase{"AllCountedInDisabled", 0, 0, 2},
                                           MismatchCase{"Both", 4, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveControllerTest, SaveRequestedBySaverInsideACycleStartsNoSecondCycle) {
    std::vector<FakeSaver*> savers = AddSavers(3, "worker_");
    // This saver calls Save from inside OnSave, before it hands in its own part. If the request
    // were accepted, the event would reach the same saver again and the calls would nest without
    // end.
    savers[1]->requestsSaveWhileSaving = true;
    engine.Step();
    const int before = writes();

    controller.Save();

    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(reports.count, 3);
    for (const FakeSaver* saver : savers) EXPECT_EQ(saver->storeWritesSeen.size(), 1u);
}

class SaveControllerTimeScaleTest : public SaveControllerTest, public ::testing::WithParamInterface<float> {};

// Real time stands at 0.4 s, 0.6 s and 1.1 s at the three checks, against a period of 0.5 s: no
// write, one, two. At scale 0 game time would give no write at all, and at scale 4 it would
// already be 1.6 s at the first check.
TEST_P(SaveControllerTimeScaleTest, TimedSaveFollowsRealTime) {
    controller.saveFrequency = 0.5f;
    AddSaver("worker_0");
    Time::SetTimeScale(GetParam());
    engine.Step();
    const int before = writes();

    engine.StepSeconds(0.4);
    EXPECT_EQ(writes(), before);
    engine.StepSeconds(0.2);
    EXPECT_EQ(writes(), before + 1);
    engine.StepSeconds(0.5);
    EXPECT_EQ(writes(), before + 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, SaveControllerTimeScaleTest, ::testing::Values(0.0f, 0.25f, 1.0f, 4.0f));

// Real time since the first cycle: at 0.5 s the upgrade falls within the 1.0 s gap, at 1.1 s it
// saves, and a second one at 1.1 s is refused again. At 2.1 s only 1.0 s of the 1.5 s period has
// passed since that save; at 2.7 s it is 1.6 s and the timed save has come.
TEST_F(SaveControllerTest, UpgradeSavesOnlyAfterTheGapAndRestartsBothTimers) {
    controller.saveFrequency = 1.5f;
    controller.saveRequestGap = 1.0f;
    AddSaver("worker_0");
    engine.Step();
    controller.Save();
    const int before = writes();
    const Upgrade upgrade;

    engine.StepSeconds(0.5);
    EventManager::Get<UpgradeApplied>().Execute(upgrade);
    EXPECT_EQ(writes(), before) << "within the gap";

    engine.StepSeconds(0.6);
    EventManager::Get<UpgradeApplied>().Execute(upgrade);
    EXPECT_EQ(writes(), before + 1) << "after the gap";
    EventManager::Get<UpgradeApplied>().Execute(upgrade);
    EXPECT_EQ(writes(), before + 1) << "the gap starts again with the cycle";

    engine.StepSeconds(1.0);  // 2.1 s since the first cycle: past the timed save had its timer not restarted
    EXPECT_EQ(writes(), before + 1);
    engine.StepSeconds(0.6);
    EXPECT_EQ(writes(), before + 2);
}

TEST_F(SaveControllerTest, AfterTenLevelChangesFocusLossStillWritesAtOnce) {
    AddSavers(5, "worker_");
    Ref<FakeSaver> level = &AddSaver("level");
    engine.Step();
    const int registered = controller.SaveRequestNumber();

    for (int change = 0; change < 10; ++change) {
        Destroy(level->gameObject());
        level = &AddSaver("level");
        // After this step the old saver's OnDestroy and the new one's Start have both run. If
        // OnDestroy did not lower the count, it would stand at 16 after ten changes instead of 6.
        engine.Step();
    }
    EXPECT_EQ(controller.SaveRequestNumber(), registered);

    const int before = writes();
    const int reportsBefore = reports.count;
    Application::SetFocus(false);
    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(reports.count - reportsBefore, 6);
    Application::SetFocus(true);
    EXPECT_EQ(writes(), before + 1);
}

TEST_F(SaveControllerTest, CountNeverGoesBelowZero) {
    controller.DecreaseSaveRequestNumber();
    EXPECT_EQ(controller.SaveRequestNumber(), 0);
    // Had the call above gone to -1, this one would give 0 and a real saver would go uncounted.
    controller.IncreaseSaveRequestNumber();
    EXPECT_EQ(controller.SaveRequestNumber(), 1);
}

TEST_F(SaveControllerTest, DuplicateRemovesItsObjectAndCountsNoReports) {
    AddSavers(2, "worker_");
    engine.Step();
    SaveController& duplicate = engine.Spawn<SaveController>("SecondSaveController");
    // A Ref turns false once its object is destroyed, so it can be asked after the Step, when the
    // plain reference must no longer be used.
    const Ref<GameObject> duplicateObject = &duplicate.gameObject();
    const int before = writes();

    controller.Save();
    duplicate.Save();  // a stray call on the duplicate in its only frame starts no cycle

    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(reports.count, 2);
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 1);
    EXPECT_EQ(SaveController::Instance.Get(), &controller);
    engine.Step();
    EXPECT_FALSE(duplicateObject);
    EXPECT_EQ(SaveController::Instance.Get(), &controller);
}

}  // namespace
