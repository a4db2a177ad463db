#include <gtest/gtest.h>

#include <vector>

#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/BuildingID.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/town/workers/WorkerStackController.h"
#include "game/ui/tutorials/TutorialID.h"
#include "support/GameSession.h"

using namespace GameSession;

// From a save with the worker building revealed and the first hire's price in hand, the driver hires a
// worker at the building within a few game minutes, and that worker sells ingots onto the truck; the
// statistics count the worker.
TEST(Autoplay, WithTheWorkerBuildingRevealedAndItsPriceTheDriverHiresAWorkerWhoSellsIngots) {
    TempDataDir data("autoplay-worker");
    int price = 0;
    Seed(data, [&](SaveManager& save) {
        save.AddBuildingIDToRevealedBuildings(BuildingID::Worker);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting);  // the steps behind it revealed it
        for (int id = 1; id <= 13; ++id) save.CompleteTutorial(static_cast<TutorialID>(id));
        price = GameDataManager::Instance->WorkerBuildingData().workerPrices.at(0);
        save.IncreaseCurrentCurrencyAmount(price - save.GetCurrentCurrencyAmount());
    });
    ASSERT_GT(price, 0);
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    WorkerBuilding* building = First<WorkerBuilding>();
    ASSERT_NE(building, nullptr);
    ASSERT_EQ(building->HiredWorkerCount(), 0);

    ASSERT_TRUE(RunUntil(session, [&] { return building->HiredWorkerCount() == 1; }, 3 * 60.0))
        << "hired at the building; task " << AutoplayDriver::TaskName(session.driver()->task());
    EXPECT_EQ(session.statistics().Snapshot().workers, 1);
    Worker* worker = building->LastCreatedWorker();
    ASSERT_NE(worker, nullptr);

    // Ingots leave its stack while it stands in its sale state: onto the truck.
    const CollectableStack& stack = *worker->WorkerStackController()->CollectableStack();
    int lastIngots = 0;
    bool sold = false;
    ASSERT_TRUE(RunUntil(
        session,
        [&] {
            const int ingots = stack.GetItemAmountByType(CollectableItemType::Ingot);
            if (worker->CurrentStateID() == "SaleIngot" && ingots < lastIngots) sold = true;
            lastIngots = ingots;
            return sold;
        },
        5 * 60.0))
        << "the worker sells ingots; it is in " << worker->CurrentStateID();
}
