/*
 * Plays the museum through real game sessions: the seeded save starts the third level, and the
 * test then moves the player, clicks buttons and lets game time run until the expected state
 * appears. The helpers look up the museum, level and treasures afresh from the game's singletons,
 * since these change as play goes on. Steps build on one another, as the treasures sent decide the
 * next panel's buttons and the money left decides the later sums. Figures noted right after the
 * save are compared with a second session on the same data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/scenes/VendorStandIns.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/input/AInputManager.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/sdk/legacy/QuarnSdk.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/museum/Cashier.h"
#include "game/town/museum/Customer.h"
#include "game/town/museum/ExhibitionTable.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/museum/MuseumExhibitionTableController.h"
#include "game/town/museum/TreasureReplica.h"
#include "game/town/museum/TreasureSlot.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/TreasurePanel.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// Gives null when there is no town yet, when the town has no such building, or when the building
// found is of another type, so callers check it once before use.
MuseumBuilding* Museum() {
    const TownController* town = TownController::Instance.Get();
    return town ? dynamic_cast<MuseumBuilding*>(town->GetBuildingByBuildingID(BuildingID::Museum, 0))
                : nullptr;
}

bool PlayerHasInput() {
    return Player().GetComponent<AInputManager>()->CanGetInput();
}

// Asks the level manager on every call, so after the transition it yields the new level; a
// reference kept from before the transition must not be used.
DigForTreasureLevel& CurrentLevel() {
    return *LevelManager::Instance->CurrentLevel();
}

// Searches inactive objects too. One already marked for destruction is passed over, so a treasure
// that has been sent counts as gone even if its object is still in the hierarchy.
Treasure* FindTreasure(TreasureID id) {
    for (Treasure* treasure : CurrentLevel().gameObject().GetComponentsInChildren<Treasure>(true))
        if (treasure->TreasureID() == id && !treasure->isMarkedForDestruction()) return treasure;
    return nullptr;
}

// Compares object identity, not treasure ids: the question is whether the level's save controller
// still lists this very object among those it saves.
bool InLevelScope(const Treasure& treasure) {
    const SavableObject* savable = treasure.gameObject().GetComponent<SavableObject>();
    for (const Ref<SavableObject>& object : CurrentLevel().SaveStateController()->CurrentSavableObjects())
        if (object.Get() == savable) return true;
    return false;
}

// Digs round the treasure until it is uncovered.
void DigUp(PlaySession& session, Treasure& treasure) {
    // The treasure itself knows which ground it lies under, so the dig goes to the right ground
    // when the level has several.
    Transform* groundTransform = treasure.gameObject().GetComponent<UndergroundObject2>()->ground.Get();
    ASSERT_NE(groundTransform, nullptr);
    DiggableGround& ground = *groundTransform->gameObject().GetComponent<DiggableGround>();
    const Vector3 at = treasure.transform().position();
    // The reference turns false if the treasure is destroyed during the run, which ends the loop
    // instead of reading a dead object.
    const Ref<Treasure> watched(treasure);
    // At 0.3 seconds a strike, 80 strikes bound the dig to about 24 seconds of game time.
    for (int strike = 0; strike < 80 && watched && !watched->IsActive(); ++strike) {
        // Strikes walk a circle of radius 0.5 round the treasure in steps of 0.8 radians, about 46
        // degrees. Strike 0 lands at (0.5, 0) and strike 2 near (0, 0.5). Eight steps make 6.4
        // radians, a little over a full turn, so the next round falls between the earlier strikes.
        const float angle = 0.8f * static_cast<float>(strike);
        const Vector3 offset(0.5f * std::cos(angle), 0.0f, 0.5f * std::sin(angle));
        // The height is the ground's own, not that of the treasure buried in it.
        ground.Dig(Vector3(at.x, groundTransform->position().y, at.z) + offset, 99, 1.0f, 0, false);
        RunFor(session, 0.3);
    }
    // A fatal assertion leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(watched && watched->IsActive()) << "not uncovered";
}

// Next to the treasure, inside its panel's zone.
void StepUpTo(PlaySession& session, Treasure& treasure) {
    const Vector3 at = treasure.transform().position();
    // One unit to the side and slightly raised, so the player isn't put inside the treasure; the
    // short run afterwards gives the panel time to open.
    Teleport(Vector3(at.x, at.y + 0.3f, at.z - 1.0f));
    RunFor(session, 0.2);
}

// Activity is asked of the whole hierarchy, so a button that is active itself but under a hidden
// panel counts as not shown.
bool Shown(const Ref<Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

// Walks tables and then their slots in order and skips slots without a replica. The result can
// therefore be compared directly with the list of collected ids, order included.
std::vector<TreasureID> Replicas() {
    std::vector<TreasureID> ids;
    const MuseumBuilding* museum = Museum();
    for (const Ref<ExhibitionTable>& table : museum->ExhibitionTableController()->ExhibitionTables())
        for (const Ref<TreasureSlot>& slot : table->treasureSlots)
            if (const TreasureReplica* replica = slot->gameObject().GetComponentInChildren<TreasureReplica>())
                ids.push_back(replica->TreasureID());
    return ids;
}

// Reads the text on the screen rather than the saved amount, so a counter that doesn't follow the
// money is noticed.
std::string MoneyCounter() {
    const GamePanel* panel = UIManager::Instance->gamePanel.Get();
    return panel->GetCurrencyAmountHolder(CurrencyAmountHolderID::Money)->currencyAmountText->text;
}

// Adds up what the items are worth, which is what ticket prices are compared with; the number of
// items is a separate figure.
int PileValue(const MuseumBuilding& museum) {
    int sum = 0;
    for (const CollectableItemData& item : museum.MoneyStack()->GetCollectableItemData()) sum += item.value;
    return sum;
}

// Counts the presentations that ended while it lives.
struct EventCount {
    // Declared before the connection, so it is initialised first and destroyed last, and the
    // handler never counts into a dead member.
    int displayCompleted = 0;
    void OnCompleted() { ++displayCompleted; }
    // The handler is bound to this object's address, so an EventCount has to stay where it was
    // created. The connection ends with it.
    ScopedConnection connection =
        EventManager::Get<TreasureDisplaySequenceCompleted>().Connect(this, &EventCount::OnCompleted);
};

}  // namespace

// The museum's whole road on the game's own scene and content: the level change to the fourth level
// reveals the museum, whose tutorial gives it its first treasure; a treasure dug up in the level offers
// itself in its panel, is sent free, the next one for its price (not while the money falls short at the
// click); tables and replicas appear and the player's input comes back; visitors look, queue at the desk,
// are served by the player, pay onto the pile and the player collects it. A restart brings back the pile,
// its last index, the cashier and the tables, and not the sent treasures.
TEST(MuseumPlay, TreasuresGoToTheMuseumVisitorsPayAndItAllOutlivesARestart) {
    // Declared outside the first session's block because the second session reads the same folder.
    TempDataDir data("museum-play");
    // The save is written before any session under test starts. Level 3 is the last one before the
    // museum is revealed.
    Seed(data, [](SaveManager& save) {
        save.state.levelCounter = 3;
        save.SetLastLevelID(3);
    });

    // These outlive the first session and carry its last figures over to the checks after the
    // restart.
    int pileValue = 0;
    int pileCount = 0;
    int lastIndex = 0;
    std::vector<TreasureID> collected;
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 3.0);
        ASSERT_EQ(CurrentLevel().LevelID(), 3);
        MuseumBuilding* museum = Museum();
        ASSERT_NE(museum, nullptr);
        EXPECT_FALSE(museum->gameObject().activeInHierarchy()) << "not revealed before its level";

        // Through the level's transition point into the fourth level.
        EventCount presentations;
        // The counter above is connected before the player moves, so the presentation set off by
        // the level change can't be missed.
        Teleport(CurrentLevel()
                     .gameObject()
                     .GetComponentInChildren<LevelTransitionPoint>()
                     ->transform()
                     .position());
        ASSERT_TRUE(RunUntil(
            session,
            [] {
                // The approval panel opens some time after the player arrives, so the condition
                // looks for it whenever it is evaluated and clicks once it is up. The wait ends on
                // the level counter, not on the click.
                LevelChangeApprovalPanel* approval = UIManager::Instance->levelChangeApprovalPanel.Get();
                if (approval && approval->gameObject().activeInHierarchy()) approval->proceedButton->Click();
                return SaveManager::Instance->GetLevelCounter() == 4;
            },
            10.0));
        ASSERT_TRUE(RunUntil(
            session, [&] { return presentations.displayCompleted > 0; }, 20.0))
            << "the museum's first treasure is presented";
        ASSERT_TRUE(museum->gameObject().activeInHierarchy());
        EXPECT_EQ(SaveManager::Instance->GetCollectedTreasureIDs(),
                  std::vector<TreasureID>{TreasureID::HumanBust1});
        // Three more seconds give a second presentation the chance to happen, so the count of one
        // means something.
        RunFor(session, 3.0);
        EXPECT_EQ(presentations.displayCompleted, 1) << "given once";
        EXPECT_EQ(Replicas(), std::vector<TreasureID>{TreasureID::HumanBust1});
        EXPECT_TRUE(PlayerHasInput());
        ASSERT_EQ(CurrentLevel().LevelID(), 4);

        // The first find: free while the museum holds fewer than two.
        Treasure* amphora = FindTreasure(TreasureID::YellowAmphora);
        ASSERT_NE(amphora, nullptr);
        ASSERT_NO_FATAL_FAILURE(DigUp(session, *amphora));
        StepUpTo(session, *amphora);
        TreasurePanel& firstPanel = *amphora->treasurePanel;
        ASSERT_TRUE(firstPanel.gameObject().activeInHierarchy()) << "the panel opens at the treasure";
        // The museum holds only the bust at this point, so sending is free and the three other
        // buttons stay hidden.
        EXPECT_TRUE(Shown(firstPanel.sendToMuseumFreeButton));
        EXPECT_FALSE(Shown(firstPanel.sendToMuseumWithRewardedButton));
        EXPECT_FALSE(Shown(firstPanel.sendToMuseumWithMoneyButton));
        EXPECT_FALSE(Shown(firstPanel.sendToMuseumWithMoneyButtonGrayedOut));
        ASSERT_TRUE(firstPanel.sendToMuseumFreeButton->Click());
        // No game time passes between the click and this check: the treasure leaves the level's
        // saved objects at once, not when its presentation ends.
        EXPECT_FALSE(InLevelScope(*amphora)) << "out of the level's scope as it is sent";
        EXPECT_FALSE(PlayerHasInput()) << "held while the find is presented";
        // Two by now: the tutorial's bust and this amphora.
        ASSERT_TRUE(RunUntil(
            session, [&] { return presentations.displayCompleted == 2; }, 10.0));
        EXPECT_TRUE(PlayerHasInput());
        EXPECT_EQ(FindTreasure(TreasureID::YellowAmphora), nullptr);
        EXPECT_EQ(Replicas(), (std::vector<TreasureID>{TreasureID::HumanBust1, TreasureID::YellowAmphora}));

        // The second costs its price, shown short; money gone by the click sends nothing.
        Treasure* mask = FindTreasure(TreasureID::PlagueMask);
        ASSERT_NE(mask, nullptr);
        ASSERT_NO_FATAL_FAILURE(DigUp(session, *mask));
        const int price = mask->sendToMuseumPrice;
        // Adds the difference, so the player ends up with exactly the price whatever was held
        // before. With a price of 50, holding 20 adds 30 and holding 80 adds -30. It is done
        // before stepping up, so the panel opens on this amount.
        SaveManager::Instance->IncreaseCurrentCurrencyAmount(
            price - SaveManager::Instance->GetCurrentCurrencyAmount());
        StepUpTo(session, *mask);
        TreasurePanel& panel = *mask->treasurePanel;
        ASSERT_TRUE(panel.gameObject().activeInHierarchy());
        // Bust and amphora make two, so the free offer is over and the choice is between an
        // advertisement and money.
        EXPECT_FALSE(Shown(panel.sendToMuseumFreeButton));
        EXPECT_TRUE(Shown(panel.sendToMuseumWithRewardedButton));
        EXPECT_TRUE(Shown(panel.sendToMuseumWithMoneyButton)) << "money exactly the price";
        EXPECT_FALSE(Shown(panel.sendToMuseumWithMoneyButtonGrayedOut));
        EXPECT_EQ(panel.priceText->text, std::to_string(price));

        // No frame runs between taking the coin and the click, so the button is still there to be
        // pressed. The click itself has to check the money again.
        SaveManager::Instance->DecreaseCurrentCurrencyAmount(1);
        ASSERT_TRUE(panel.sendToMuseumWithMoneyButton->Click());
        EXPECT_FALSE(mask->IsSent());
        EXPECT_EQ(UIManager::Instance->gamePanel->generalPurposeWarningText->warningText->text,
                  "NOT ENOUGH MONEY!");
        SaveManager::Instance->IncreaseCurrentCurrencyAmount(1);
        // No advertisement loaded: the one the SDK holds is used up and the next load never answers.
        AdMediationStandIn& mediation = VendorStandIns::Ensure().adMediation();
        // Set before the held advertisement is shown, because the load that follows must already
        // find the mode that never answers.
        mediation.rewarded.load.mode = StandInReplyMode::Never;
        QuarnSdk::REWARDED_ShowRewarded({}, {});
        RunFor(session, 2.5);  // the warning pops and fades
        ASSERT_TRUE(panel.sendToMuseumWithRewardedButton->Click());
        EXPECT_FALSE(mask->IsSent()) << "no advertisement to watch";
        EXPECT_EQ(UIManager::Instance->gamePanel->generalPurposeWarningText->warningText->text,
                  "TRY AGAIN LATER!");
        // The coin was given back, so the player again holds exactly the price and ends with zero.
        ASSERT_TRUE(panel.sendToMuseumWithMoneyButton->Click());
        EXPECT_TRUE(mask->IsSent());
        EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), 0) << "the price is taken";
        EXPECT_EQ(MoneyCounter(), "0");
        ASSERT_TRUE(RunUntil(
            session, [&] { return presentations.displayCompleted == 3; }, 10.0));
        EXPECT_EQ(Replicas().size(), 3u);
        // Noted now for the restart, where the replicas must match this list in the same order.
        collected = SaveManager::Instance->GetCollectedTreasureIDs();
        EXPECT_EQ(collected, (std::vector<TreasureID>{TreasureID::HumanBust1, TreasureID::YellowAmphora,
                                                      TreasureID::PlagueMask}));

        // Visitors come, look and queue; the player serves the desk and collects the pile.
        ASSERT_TRUE(RunUntil(
            session, [&] { return !museum->CashDeskQueue().empty(); }, 60.0))
            << "a visitor queues at the desk";
        EXPECT_TRUE(museum->CashDeskQueue().front()->GetComponent<NavMeshAgent>()->isOnNavMesh())
            << "visitors walk on the town's navigation mesh";
        // A visitor is queuing but neither player nor cashier is at the desk, so nothing may have
        // been paid yet. This is also the zero from which the two tickets are counted.
        EXPECT_EQ(museum->MoneyStack()->ItemCount(), 0) << "nobody serves the desk";
        Teleport(museum->playerInteractionAreaCashDesk->transform().position());
        // At least two tickets rather than exactly two, since another payment may arrive before
        // the condition is evaluated.
        ASSERT_TRUE(RunUntil(
            session, [&] { return PileValue(*museum) >= 2 * museum->TicketPrice(); }, 60.0))
            << "two tickets paid onto the pile";
        const int paid = PileValue(*museum);
        Teleport(museum->playerInteractionAreaMoneyCollection->transform().position());
        ASSERT_TRUE(RunUntil(
            session, [&] { return museum->MoneyStack()->ItemCount() == 0; }, 20.0));
        // The player started from zero, so the balance is at least what lay on the pile. It may be
        // more if a further payment landed before the pile was emptied.
        EXPECT_GE(SaveManager::Instance->GetCurrentCurrencyAmount(), paid);
        EXPECT_EQ(MoneyCounter(), std::to_string(SaveManager::Instance->GetCurrentCurrencyAmount()));

        // Money left on the pile and a hired cashier go into the save.
        Teleport(museum->playerInteractionAreaCashDesk->transform().position());
        ASSERT_TRUE(RunUntil(
            session, [&] { return museum->MoneyStack()->ItemCount() >= 3; }, 60.0));
        // Moves the player off the desk, away from the places where he serves and collects, so the
        // items stay on the pile for the save.
        Teleport(Vector3(0.0f, 0.0f, 0.0f));
        museum->ActivateCashier();  // as the museum panel does once the hire is paid
        RunFor(session, 0.5);
        // A sale under way could still add to the pile, so the save waits until none is running.
        ASSERT_TRUE(RunUntil(
            session, [&] { return !museum->IsTransactionRunning(); }, 10.0));
        session.SaveNow();
        // Read straight after saving with no frame in between, so these figures describe the same
        // pile that was saved.
        pileValue = PileValue(*museum);
        pileCount = museum->MoneyStack()->ItemCount();
        lastIndex = museum->LastStackIndexAfterStackCapacityReached();
    }

    // The first session has been destroyed at the end of its block, so this one builds its state
    // from the saved data.
    PlaySession again(Settings(data));
    ASSERT_TRUE(again.Start()) << again.error();
    // Kept short because the pile is compared exactly below, and the hired cashier could serve a
    // visitor in a longer run.
    RunFor(again, 1.0);
    MuseumBuilding* museum = Museum();
    ASSERT_NE(museum, nullptr);
    ASSERT_TRUE(museum->IsSetUp());
    EXPECT_TRUE(museum->gameObject().activeInHierarchy());
    EXPECT_EQ(museum->MoneyStack()->ItemCount(), pileCount);
    EXPECT_EQ(PileValue(*museum), pileValue);
    EXPECT_EQ(museum->LastStackIndexAfterStackCapacityReached(), lastIndex);
    EXPECT_TRUE(museum->IsCashierAvailable());
    EXPECT_TRUE(museum->Cashier()->gameObject().activeInHierarchy());
    // With a cashier hired the player no longer serves, so the restored museum must have this area
    // switched off as well.
    EXPECT_FALSE(museum->playerInteractionAreaCashDesk->gameObject().activeInHierarchy());
    EXPECT_EQ(Replicas(), collected);
    EXPECT_EQ(CurrentLevel().LevelID(), 4);
    // Both were dropped from the level's saved objects when sent, and reloading the fourth level
    // must not place them again.
    EXPECT_EQ(FindTreasure(TreasureID::YellowAmphora), nullptr);
    EXPECT_EQ(FindTreasure(TreasureID::PlagueMask), nullptr);
}
