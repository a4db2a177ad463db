#include "game/town/museum/MuseumBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/museum/Cashier.h"
#include "game/town/museum/Customer.h"
#include "game/town/museum/MuseumSignboardController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "tests/game/town/museum/MuseumScene.h"

namespace {

using MuseumScene::Collected;
using MuseumScene::Fixture;

int Sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

struct EventLog {
    int queueFull = 0;
    std::vector<std::pair<TreasureID, bool>> sent;
    void OnQueueFull() { ++queueFull; }
    void OnSent(TreasureID id, bool first) { sent.emplace_back(id, first); }
    ScopedConnection queueConnection =
        EventManager::Get<MuseumCashDeskQueueCapacityReached>().Connect(this, &EventLog::OnQueueFull);
    ScopedConnection sentConnection =
        EventManager::Get<TreasureSentToMuseum>().Connect(this, &EventLog::OnSent);
};

}  // namespace

// The ticket: the upgrade's part, cut to a whole number, plus one per collected treasure; the signboard
// shows it, and a ticket-price upgrade raises it at once.
TEST(MuseumBuilding, TheTicketIsTheUpgradesPartPlusOnePerCollectedTreasure) {
    struct Case {
        int level;
        int collected;
        int price;
    };
    // 2 to 15 over ten levels: level 4 gives 6.33.
    for (const Case& c : {Case{1, 3, 5}, Case{1, 0, 2}, Case{4, 1, 7}, Case{10, 2, 17}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.collected << " collected");
        Fixture scene(Collected(c.collected));
        const UpgradeTarget& target = *scene.museum->GetComponent<UpgradeTarget>();
        scene.save->IncreaseUpgradeLevelByUpgradeType(UpgradeType::MuseumTicketPrice, c.level - 1, target);
        scene.museum->CalculateBuildingValuesWithUpgrade();
        EXPECT_EQ(scene.museum->TicketPrice(), c.price);
        EXPECT_EQ(scene.museum->museumSignboardController->priceText->text, "$" + std::to_string(c.price));
    }
}

// One visitor's ticket, served by the cashier: below the threshold (12) it is paid in items of 1, from it
// on in the denominations, largest first; every item lands on the pile.
TEST(MuseumBuilding, ATicketBelowTheThresholdIsPaidInOnesAndFromItInDenominations) {
    for (const int collected : {9, 10}) {  // tickets of 11 and 12
        SCOPED_TRACE(collected);
        Fixture scene(Collected(collected));
        scene.museum->ActivateCashier();
        ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->IsTransactionRunning(); }, 60.0));
        ASSERT_TRUE(scene.StepUntil([&] { return !scene.museum->IsTransactionRunning(); }, 20.0));
        scene.engine.StepSeconds(0.5);
        const std::vector<int> values = scene.PileValues();
        if (collected == 9) {
            EXPECT_EQ(values, std::vector<int>(11, 1));
        } else {
            EXPECT_EQ(values, (std::vector<int>{10, 1, 1}));
        }
    }
}

// A full pile refuses nothing: each payment's value goes onto its items in turn, wrapping past the last;
// a payment still flying counts in the save; one that finds the pile full as it lands is added to an item.
TEST(MuseumBuilding, AFullPileKeepsEveryPayment) {
    Fixture scene(Collected(1));  // tickets of 3
    scene.Pile().SetStackCapacity(2);
    scene.museum->ActivateCashier();
    int paid = 0;
    int flownAndSaved = 0;
    for (int visitor = 0; visitor < 3; ++visitor) {
        ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->IsTransactionRunning(); }, 60.0)) << visitor;
        while (scene.museum->IsTransactionRunning()) {
            std::vector<int> saved;
            for (const CollectableItemData& item : scene.museum->GetMoneyStackItemDatas())
                saved.push_back(item.value);
            if (static_cast<int>(saved.size()) > scene.Pile().ItemCount()) ++flownAndSaved;
            // No value is ever off the record: what is saved only grows.
            EXPECT_GE(Sum(saved), paid);
            paid = std::max(paid, Sum(saved));
            scene.engine.Step();
        }
    }
    scene.engine.StepSeconds(0.5);
    EXPECT_EQ(scene.Pile().ItemCount(), 2);
    EXPECT_EQ(scene.PileValue(), 9);
    EXPECT_GT(flownAndSaved, 0) << "payments on their way are part of the saved pile";
    EXPECT_EQ(scene.PileValues(), (std::vector<int>{5, 4})) << "the values went round the items";

    // The pile shrinks under a payment in flight: it lands as value on an item.
    scene.Pile().SetStackCapacity(60);
    ASSERT_TRUE(scene.StepUntil(
        [&] {
            return scene.museum->GetMoneyStackItemDatas().size() >
                   static_cast<std::size_t>(scene.Pile().ItemCount());
        },
        60.0));
    scene.Pile().SetStackCapacity(scene.Pile().ItemCount());
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.museum->IsTransactionRunning(); }, 20.0));
    scene.engine.StepSeconds(0.5);
    EXPECT_EQ(scene.PileValue(), 12);
}

// Standing in the pile's zone takes items at a growing pace (1 at first, 2 after half a second, 7 after a
// second); stepping out starts the pace over. Each taken item's value is the player's money.
TEST(MuseumBuilding, CollectingThePileSpeedsUpWithTheHoldAndStartsOverAfterLeaving) {
    Fixture scene;
    const CollectableItemData note{CollectableItemType::Money, Pools::Types::Money, 1};
    CollectableItemsCreator().CreateItems(std::vector<CollectableItemData>(40, note), scene.Pile());
    ASSERT_EQ(scene.Pile().ItemCount(), 40);

    scene.StandIn(*scene.museum->playerInteractionAreaMoneyCollection);
    std::vector<int> takes;
    for (int f = 0; f < 80; ++f) {
        const int before = scene.Pile().ItemCount();
        scene.engine.Step();
        if (scene.Pile().ItemCount() < before) takes.push_back(before - scene.Pile().ItemCount());
    }
    ASSERT_GE(takes.size(), 6u);
    EXPECT_EQ(takes.front(), 1);
    EXPECT_TRUE(std::find(takes.begin(), takes.end(), 2) != takes.end());
    EXPECT_TRUE(std::find(takes.begin(), takes.end(), 7) != takes.end());
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 40 - scene.Pile().ItemCount());

    scene.Park();
    scene.engine.Step(10);
    scene.StandIn(*scene.museum->playerInteractionAreaMoneyCollection);
    const int before = scene.Pile().ItemCount();
    ASSERT_TRUE(scene.StepUntil([&] { return scene.Pile().ItemCount() < before; }, 1.0));
    EXPECT_EQ(before - scene.Pile().ItemCount(), 1) << "the pace starts over";
    EXPECT_EQ(MuseumBuilding::GetNByTime(0.5f), 1);
    EXPECT_EQ(MuseumBuilding::GetNByTime(8.0f), 30);
    EXPECT_EQ(MuseumBuilding::GetNByTime(8.1f), 40);
}

// Nobody at the desk: visitors fill its queue to capacity (raising the full-queue event and showing its
// marker) and pay nothing, the rest wait at the tables and in the entrance queue, never more viewing
// than there are tables. The player steps up and is served one ticket; he leaves during it and it is
// still paid in full.
TEST(MuseumBuilding, AnUnattendedDeskFillsItsQueueAndATransactionFinishesWhenThePlayerLeaves) {
    Fixture scene(Collected(5));  // two tables, tickets of 7
    EventLog events;
    ASSERT_EQ(scene.exhibition->ExhibitionTableCount(), 2);
    const int capacity = scene.museum->ExitQueueCapacity();
    std::size_t mostViewing = 0;
    const bool filled = scene.StepUntil(
        [&] {
            mostViewing = std::max(mostViewing, scene.museum->ExhibitionViewers().size());
            return static_cast<int>(scene.museum->CashDeskQueue().size()) == capacity &&
                   !scene.museum->ExhibitionViewers().empty();
        },
        180.0);
    ASSERT_TRUE(filled);
    scene.engine.StepSeconds(10.0);
    EXPECT_EQ(static_cast<int>(scene.museum->CashDeskQueue().size()), capacity);
    EXPECT_LE(mostViewing, 2u);
    EXPECT_LE(scene.museum->ExhibitionViewers().size(), 2u);
    EXPECT_EQ(static_cast<int>(scene.museum->EntranceQueue().size()), scene.museum->EntranceQueueCapacity());
    EXPECT_EQ(events.queueFull, 1);
    EXPECT_TRUE(scene.museum->maxQueueCapIndicatorForExit->activeSelf());
    EXPECT_EQ(scene.Pile().ItemCount(), 0);

    scene.StandIn(*scene.museum->playerInteractionAreaCashDesk);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->IsTransactionRunning(); }, 5.0));
    scene.Park();
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.museum->IsTransactionRunning(); }, 10.0));
    scene.engine.StepSeconds(0.5);
    EXPECT_EQ(scene.PileValue(), scene.museum->TicketPrice());
    EXPECT_EQ(static_cast<int>(scene.museum->CashDeskQueue().size()), capacity)
        << "a viewer who was done waiting took the place it left";
    scene.engine.StepSeconds(5.0);
    EXPECT_EQ(scene.PileValue(), scene.museum->TicketPrice()) << "nobody serves the next";
}

// A hired cashier takes the desk: the player's zone and its marker go, the cashier works while visitors
// queue and rests when nobody does; a paid visitor walks out and is gone at the way out.
TEST(MuseumBuilding, TheHiredCashierServesInThePlayersPlace) {
    Fixture scene(Collected(1));
    EXPECT_FALSE(scene.museum->Cashier()->gameObject().activeSelf());
    scene.museum->ActivateCashier();
    EXPECT_TRUE(scene.museum->IsCashierAvailable());
    EXPECT_TRUE(scene.museum->Cashier()->gameObject().activeSelf());
    EXPECT_FALSE(scene.museum->playerInteractionAreaCashDesk->gameObject().activeSelf());
    EXPECT_FALSE(scene.museum->playerInteractionAreaUICashDesk->activeSelf());
    const Animator& animator = *scene.museum->Cashier()->animator;
    ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->IsTransactionRunning(); }, 60.0));
    EXPECT_TRUE(animator.GetBool("busy"));
    const Ref<Customer> served(*scene.museum->CashDeskQueue().front());
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.museum->IsTransactionRunning(); }, 10.0));
    EXPECT_TRUE(scene.StepUntil([&] { return !served; }, 10.0)) << "the way out takes the paid visitor";
    ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->CashDeskQueue().empty(); }, 10.0));
    scene.engine.Step(2);
    EXPECT_FALSE(animator.GetBool("busy"));
    EXPECT_GT(scene.PileValue(), 0);
}

// The reveal tutorial ends by a tap and again by its timer: the museum gets its first treasure once and
// presents it once.
TEST(MuseumBuilding, ItsRevealTutorialGivesTheFirstTreasureOnce) {
    Fixture scene;
    EventLog events;
    scene.museum->StartBuildingTutorial(nullptr);
    scene.engine.StepSeconds(0.5);
    scene.museum->CompleteBuildingTutorial();  // as a tap does
    scene.engine.StepSeconds(3.0);             // the timer's completion comes and finds it over
    scene.museum->CompleteBuildingTutorial();
    EXPECT_EQ(scene.save->GetCollectedTreasureIDs(), std::vector<TreasureID>{TreasureID::HumanBust1});
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent.front(), std::make_pair(TreasureID::HumanBust1, false));
    EXPECT_EQ(scene.exhibition->ExhibitionTableCount(), 1);
}

// A saved record comes back: the pile with its values, the last index and the hired cashier, serving at
// once.
TEST(MuseumBuilding, ItsRecordRestoresThePileTheLastIndexAndTheCashier) {
    const CollectableItemData note{CollectableItemType::Money, Pools::Types::Money, 5};
    Fixture scene([&](SaveManager& save) {
        save.AddBuildingSaveData(std::make_shared<MuseumBuildingSaveData>(
            BuildingID::Museum, std::vector<CollectableItemData>(4, note), 3, true));
    });
    ASSERT_TRUE(scene.museum->IsSetUp());
    EXPECT_EQ(scene.PileValues(), std::vector<int>(4, 5));
    EXPECT_EQ(scene.museum->LastStackIndexAfterStackCapacityReached(), 3);
    EXPECT_TRUE(scene.museum->IsCashierAvailable());
    EXPECT_TRUE(scene.museum->Cashier()->gameObject().activeInHierarchy());
}
