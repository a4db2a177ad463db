#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "content/autoplay/AutoplayDriver.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/events/ScopedConnection.h"
#include "game/framework/save/SaveController.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/ui/tutorials/CollectSoilTutorial.h"
#include "game/ui/tutorials/IndicateRemainingSoilsTutorial.h"
#include "game/ui/tutorials/ReleaseToDigTutorial.h"
#include "game/ui/tutorials/Tutorial.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "game/ui/tutorials/UnlockGateWithMoneyTutorial.h"
#include "platform/engine/Time.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// When each step first started and first ended, in frames since the session began; the remaining-soils
// step, which raises neither, by the frame its identifier was first completed.
struct StepLog {
    std::map<TutorialID, long long> started;
    std::map<TutorialID, long long> ended;
    long long frame = 0;
    void OnStarted(Tutorial* step) {
        if (step) started.try_emplace(step->GetTutorialID(), frame);
    }
    void OnEnded(Tutorial* step) {
        if (step) ended.try_emplace(step->GetTutorialID(), frame);
    }
};

bool Completed(TutorialID id) {
    return SaveManager::Instance && SaveManager::Instance->IsTutorialCompleted(id);
}

}  // namespace

// A new save played by the autoplay driver meets the first loop's steps in their order: where to dig,
// standing still digs, the remaining dirt (ended by the first full stack, which starts the truck step
// in the same frame), the sifting building at the truck's first departure, the truck's money, the gate.
// Each step starts and ends as its kind does, the driver never waits long on one, every one is stored
// with the next save cycle, and after a restart the completed steps are gone.
TEST(FirstLoop, ANewSaveMeetsTheFirstLoopsStepsInOrderAndTheDriverPlaysOn) {
    TempDataDir data("firstloop");
    const std::vector<TutorialID> loop = {TutorialID::CollectSoil,    TutorialID::ReleaseToDig,
                                          TutorialID::IndicateSoils,  TutorialID::DropDirtToSell,
                                          TutorialID::SiftingReveal,  TutorialID::CollectMoney,
                                          TutorialID::UnlockGate};
    {
        PlaySession session(Settings(data, true));
        ASSERT_TRUE(session.Start()) << session.error();
        StepLog log;
        ScopedConnection starts = EventManager::Get<TutorialStarted>().Connect(&log, &StepLog::OnStarted);
        ScopedConnection ends = EventManager::Get<TutorialEnded>().Connect(&log, &StepLog::OnEnded);
        long long soilsCompletedAt = -1;
        double heldSeconds = 0.0, longestHold = 0.0;
        for (; log.frame < 60LL * 60 * 12 && !log.ended.count(TutorialID::UnlockGate); ++log.frame) {
            session.Step();
            if (soilsCompletedAt < 0 && Completed(TutorialID::IndicateSoils)) soilsCompletedAt = log.frame;
            const bool held = TutorialManager::Instance && TutorialManager::Instance->IsAnyTutorialActive();
            heldSeconds = held ? heldSeconds + 1.0 / 60.0 : 0.0;
            longestHold = std::max(longestHold, heldSeconds);
        }
        ASSERT_TRUE(log.ended.count(TutorialID::UnlockGate)) << "the gate step was never met";

        // The indicator and reveal steps start and end; the release-to-dig step ends with the first dig
        // (and starts only when its message showed); the remaining-soils step raises neither.
        for (TutorialID id : {TutorialID::CollectSoil, TutorialID::DropDirtToSell, TutorialID::SiftingReveal,
                              TutorialID::CollectMoney, TutorialID::UnlockGate}) {
            EXPECT_TRUE(log.started.count(id)) << NameOf(id).value_or("?");
            EXPECT_TRUE(log.ended.count(id)) << NameOf(id).value_or("?");
        }
        EXPECT_TRUE(log.ended.count(TutorialID::ReleaseToDig));
        EXPECT_FALSE(log.started.count(TutorialID::IndicateSoils) || log.ended.count(TutorialID::IndicateSoils));

        const long long releaseAt = log.started.count(TutorialID::ReleaseToDig)
                                        ? log.started[TutorialID::ReleaseToDig]
                                        : log.ended[TutorialID::ReleaseToDig];
        EXPECT_LT(log.started[TutorialID::CollectSoil], releaseAt);
        EXPECT_LT(log.ended[TutorialID::ReleaseToDig], soilsCompletedAt);
        EXPECT_EQ(soilsCompletedAt, log.started[TutorialID::DropDirtToSell]) << "the same full stack";
        EXPECT_LT(log.started[TutorialID::DropDirtToSell], log.started[TutorialID::SiftingReveal]);
        EXPECT_LT(log.started[TutorialID::SiftingReveal], log.started[TutorialID::CollectMoney]);
        EXPECT_LT(log.started[TutorialID::CollectMoney], log.started[TutorialID::UnlockGate]);
        EXPECT_LT(longestHold, AutoplayDriver::tutorialTapSeconds + 6.0) << "no step holds the driver for long";

        // The sifting building is there once its step has run, and the driver goes on playing.
        const Building* sifting = TownController::Instance->GetBuildingByBuildingID(BuildingID::Sifting, 0);
        ASSERT_NE(sifting, nullptr);
        EXPECT_TRUE(sifting->gameObject().activeSelf());
        const int sales = session.statistics().truckSales();
        RunFor(session, 120.0);
        EXPECT_GT(session.statistics().truckSales() + session.driver()->spotsDug(), sales);
        EXPECT_GT(session.statistics().ingotsSold(), 0) << "through the sifting building now";

        for (TutorialID id : loop) EXPECT_TRUE(Completed(id)) << NameOf(id).value_or("?");
        SaveController::Instance->Save();
        EXPECT_GE(session.statistics().tutorialStepsShown(), 5);
    }

    PlaySession restarted(Settings(data, false));
    ASSERT_TRUE(restarted.Start()) << restarted.error();
    for (TutorialID id : loop) EXPECT_TRUE(Completed(id)) << "stored: " << NameOf(id).value_or("?");
    RunFor(restarted, 1.0);
    for (const Tutorial* step : All<Tutorial>())
        EXPECT_FALSE(std::find(loop.begin(), loop.end(), step->GetTutorialID()) != loop.end() &&
                     !step->isMarkedForDestruction())
            << "a completed step stays: " << step->gameObject().name;
    EXPECT_TRUE(All<CollectSoilTutorial>().empty());
}
