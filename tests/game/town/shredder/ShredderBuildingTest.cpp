#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuilding.h"
#include "game/town/shredder/ShredderBuildingTankController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"

namespace {

using namespace GameSession;

struct Shredder {
    ShredderBuilding& building;
    ShredderBuildingTankController& tank;
    MoneyThrower& thrower;
};

// The town's shredder, shown: it is revealed from the third level on.
Shredder RevealedShredder() {
    if (!SaveManager::Instance->IsBuildingRevealed(BuildingID::Shredder))
        TownController::Instance->RevealBuilding(BuildingID::Shredder, nullptr);
    ShredderBuilding* building = First<ShredderBuilding>();
    return {*building, *building->ShredderBuildingTankController(), *building->moneyThrower};
}

std::string JunkCounter() {
    const auto* counter =
        UIManager::Instance->gamePanel->GetCurrencyAmountHolder(CurrencyAmountHolderID::Junk);
    return counter->currencyAmountText->text;
}

void GiveJunk(const std::vector<JunkID>& kinds) {
    for (JunkID kind : kinds) SaveManager::Instance->AddCollectedJunk(kind);
}

std::vector<JunkID> TankKinds(const ShredderBuildingTankController& tank) {
    std::vector<JunkID> kinds;
    for (const auto& record : tank.GetTankItemsSaveData()) kinds.push_back(record.collectableItemData.junkID);
    return kinds;
}

std::vector<CollectableItem*> ThrownMoney(const MoneyThrower& thrower) {
    return thrower.moneyHolder->gameObject().GetComponentsInChildren<CollectableItem>();
}

// The player drops what junk he holds at the tank and walks off once the saved list is empty.
void DropJunk(PlaySession& session, const Shredder& shredder) {
    Teleport(shredder.tank.playerInteractionArea->transform().position());
    RunUntil(
        session, [] { return SaveManager::Instance->GetCurrentJunkAmount() == 0; }, 3.0);
    Park();
}

}  // namespace

// Three junk entries go into the tank last first, the HUD counting down 3, 2, 1, 0 a tenth of a second
// apart; once the models have landed, one shredding period later the batch comes out as money worth 10
// (one note), which the player cannot pick up for two seconds; less than a batch waits in the tank. A restart
// brings back the models lying in the tank and the money lying on the ground, the money collectable at once.
TEST(ShredderBuilding, JunkGoesInLastFirstAndComesOutAsMoneyWhichOutlivesARestart) {
    TempDataDir data("shredder");
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        const Shredder shredder = RevealedShredder();
        RunFor(session, 0.2);
        ASSERT_TRUE(shredder.building.gameObject().activeInHierarchy());

        GiveJunk({JunkID::Bottle, JunkID::Tire, JunkID::Barrel});
        UIManager::Instance->gamePanel->SetCurrencyAmountText(CurrencyAmountHolderID::Junk, 3);
        Teleport(shredder.tank.playerInteractionArea->transform().position());
        std::vector<std::string> counts{JunkCounter()};
        std::vector<long long> frames;
        for (int f = 0; f < 60 && counts.back() != "0"; ++f) {
            session.Step();
            if (JunkCounter() != counts.back()) {
                counts.push_back(JunkCounter());
                frames.push_back(session.frameCount());
            }
        }
        Park();
        EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1", "0"}));
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_NEAR(frames[1] - frames[0], 6, 1);
        EXPECT_NEAR(frames[2] - frames[1], 6, 1);
        EXPECT_EQ(TankKinds(shredder.tank),
                  (std::vector<JunkID>{JunkID::Barrel, JunkID::Tire, JunkID::Bottle}));

        // The period runs from the first landing (the tank is no longer empty): the built-in 4 s with no
        // upgrade bought, then one throwing step.
        ASSERT_TRUE(RunUntil(
            session, [&] { return shredder.tank.JunkCountInTank() > 0; }, 15.0));
        const long long firstLanded = session.frameCount();
        ASSERT_TRUE(RunUntil(
            session, [&] { return shredder.tank.JunkCountInTank() == 3; }, 2.0));
        // Shredded, its money waits a throwing step in the queue, and a save then keeps it.
        ASSERT_TRUE(RunUntil(
            session, [&] { return shredder.thrower.QueuedMoneyAmount() == 1; }, 6.0));
        EXPECT_EQ(shredder.thrower.GetSpawnedMoneySaveData().size(), 1u);
        ASSERT_TRUE(RunUntil(
            session, [&] { return shredder.thrower.SpawnedMoneyAmount() == 1; }, 1.0));
        EXPECT_NEAR(static_cast<double>(session.frameCount() - firstLanded) / 60.0, 4.1, 0.05);
        EXPECT_EQ(shredder.tank.JunkCountInTank(), 0);
        const std::vector<CollectableItem*> thrown = ThrownMoney(shredder.thrower);
        ASSERT_EQ(thrown.size(), 1u);
        EXPECT_EQ(thrown[0]->CollectableItemData().value, 10);
        EXPECT_FALSE(thrown[0]->IsActive());
        const long long throwFrame = session.frameCount();
        ASSERT_TRUE(RunUntil(
            session, [&] { return thrown[0]->IsActive(); }, 3.0));
        EXPECT_NEAR(session.frameCount() - throwFrame, 120, 2);

        // Less than a batch waits in the tank.
        GiveJunk({JunkID::CogWheel, JunkID::Bottle});
        DropJunk(session, shredder);
        RunFor(session, 8.0);
        EXPECT_EQ(shredder.tank.JunkCountInTank(), 2);
        EXPECT_EQ(shredder.thrower.SpawnedMoneyAmount(), 1);
    }

    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    const Shredder shredder = RevealedShredder();
    EXPECT_EQ(shredder.tank.JunkCountInTank(), 2);
    EXPECT_EQ(TankKinds(shredder.tank), (std::vector<JunkID>{JunkID::Bottle, JunkID::CogWheel}));
    ASSERT_EQ(shredder.thrower.SpawnedMoneyAmount(), 1);
    const std::vector<CollectableItem*> thrown = ThrownMoney(shredder.thrower);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0]->CollectableItemData().value, 10);
    EXPECT_TRUE(thrown[0]->IsActive());

    const int money = SaveManager::Instance->GetCurrentCurrencyAmount();
    Teleport(shredder.building.moneyCollectionArea->transform().position());
    EXPECT_TRUE(RunUntil(
        session, [&] { return SaveManager::Instance->GetCurrentCurrencyAmount() == money + 10; }, 2.0));
    EXPECT_EQ(shredder.thrower.SpawnedMoneyAmount(), 0);
}

// With 99 thrown items lying around the next batch still comes out whole (the test comes before the
// throw), so 100 lie there: the full sign shows, the rollers stop and the next batch waits with the
// shredding timer still, until the player picks one up.
TEST(ShredderBuilding, AtTheMoneyMaximumShreddingWaitsUntilThePlayerCollects) {
    TempDataDir data("shredder-full");
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    const Shredder shredder = RevealedShredder();
    RunFor(session, 0.2);

    std::vector<CollectableSaveDataWithTransformInfo> lying;
    CollectableItemData note;
    note.itemType = CollectableItemType::Money;
    note.poolType = Pools::Types::Money;
    note.value = 1;
    for (int i = 0; i < 99; ++i)
        lying.emplace_back(Vector3(-6.0f + 0.3f * static_cast<float>(i % 10), 0.1f,
                                   -3.0f - 0.3f * static_cast<float>(i / 10)),
                           Math::identity, note);
    shredder.thrower.CreateSavedMoneys(lying, true);
    ASSERT_EQ(shredder.thrower.SpawnedMoneyAmount(), 99);
    RunFor(session, 0.1);
    EXPECT_FALSE(shredder.building.moneyMaxIndicator->activeSelf());

    GiveJunk({JunkID::Tire, JunkID::Tire, JunkID::Tire});
    DropJunk(session, shredder);
    ASSERT_TRUE(RunUntil(
        session, [&] { return shredder.thrower.SpawnedMoneyAmount() == 100; }, 20.0));
    RunFor(session, 0.1);
    EXPECT_TRUE(shredder.building.moneyMaxIndicator->activeSelf());
    EXPECT_FALSE(shredder.tank.CanMoveShredders());

    GiveJunk({JunkID::Barrel, JunkID::Barrel, JunkID::Barrel});
    DropJunk(session, shredder);
    ASSERT_TRUE(RunUntil(
        session, [&] { return shredder.tank.JunkCountInTank() == 3; }, 15.0));
    RunFor(session, 6.0);
    EXPECT_EQ(shredder.tank.JunkCountInTank(), 3) << "shredded while full";
    EXPECT_EQ(shredder.building.ShreddingTimer(), 0.0f);

    ThrownMoney(shredder.thrower).front()->Collect(Player());
    RunFor(session, 0.1);
    EXPECT_FALSE(shredder.building.moneyMaxIndicator->activeSelf());
    EXPECT_TRUE(shredder.tank.CanMoveShredders());
    EXPECT_TRUE(RunUntil(
        session, [&] { return shredder.tank.JunkCountInTank() == 0; }, 5.0));
    EXPECT_TRUE(RunUntil(
        session, [&] { return shredder.thrower.SpawnedMoneyAmount() == 100; }, 1.0));
}
