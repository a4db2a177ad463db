#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RewardedMoneyPile.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"
#include "support/TestEngine.h"

namespace {

using namespace GameSession;

RewardedMoneyPile& Pile() {
    return *First<RewardedMoneyPile>();
}

bool Hidden(const RewardedMoneyPile& pile) {
    return !pile.IsOffered() && pile.transform().localScale() == Vector3(0.0f) &&
           !pile.playerInteractionArea->gameObject().activeSelf();
}

void SeedLevelCounter(const TempDataDir& data, int levelCounter) {
    Seed(data, [=](SaveManager& save) {
        save.state.levelCounter = levelCounter;
        save.state.lastLevelID = 2;
    });
}

int Money() {
    return SaveManager::Instance->GetCurrentCurrencyAmount();
}

}  // namespace

// On the first level the pile is not there; the change to the second level offers it with the second
// amount of the list.
TEST(RewardedMoneyPile, HiddenOnTheFirstLevelOfferedAfterTheChangeToTheSecond) {
    TempDataDir data("pile-first");
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 3.0);
    EXPECT_TRUE(Hidden(Pile()));

    SaveManager::Instance->state.levelCounter = 2;
    EventManager::Get<LevelTransitionCompleted>().Execute();
    EXPECT_TRUE(Pile().IsOffered());
    EXPECT_EQ(Pile().HoldedMoneyAmount(), GameDataManager::Instance->MoneyPileAmountsByLevel()[1]);
    EXPECT_EQ(Pile().moneyAmountText->text, "+" + std::to_string(Pile().HoldedMoneyAmount()));
    EXPECT_EQ(Pile().transform().localScale(), Vector3(1.0f));
}

// A level counter past the end of the list offers the list's last amount.
TEST(RewardedMoneyPile, ALevelCounterPastTheListOffersTheLastAmount) {
    TempDataDir data("pile-last");
    SeedLevelCounter(data, 99);
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 3.0);
    EXPECT_TRUE(Pile().IsOffered());
    EXPECT_EQ(Pile().HoldedMoneyAmount(), GameDataManager::Instance->MoneyPileAmountsByLevel().back());
}

// Stepping onto the pile opens its panel with the amount, stepping off closes it, unless another screen
// lies on top then. The watched advertisement's GetMoney pays once, marks the level's pile collected and
// shrinks the pile away; after a restart in the same level there is no pile.
TEST(RewardedMoneyPile, PaysOnceAndStaysCollectedAfterARestart) {
    TempDataDir data("pile");
    SeedLevelCounter(data, 2);
    const int amount = 150;
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 3.0);
        RewardedMoneyPile& pile = Pile();
        ASSERT_TRUE(pile.IsOffered());
        ASSERT_EQ(pile.HoldedMoneyAmount(), amount);
        UIManager& ui = *UIManager::Instance;

        Teleport(pile.playerInteractionArea->transform().position());
        RunFor(session, 0.2);
        EXPECT_EQ(ui.GetTopPanelOrPopupType(), Panel::Type::RewardedMoneyPile);
        EXPECT_EQ(ui.rewardedMoneyPilePanel->descriptionText->text, "GET MONEY (+150)");
        Park();
        RunFor(session, 0.2);
        EXPECT_NE(ui.GetTopPanelOrPopupType(), Panel::Type::RewardedMoneyPile);

        Teleport(pile.playerInteractionArea->transform().position());
        RunFor(session, 0.2);
        ui.ShowPanel(Panel::Type::PowerUpOfferPanel, true);
        Park();
        RunFor(session, 0.2);
        EXPECT_EQ(ui.GetTopPanelOrPopupType(), Panel::Type::PowerUpOfferPanel) << "not ours to close";
        ui.ReturnToPreviousPanel();

        const int money = Money();
        pile.GetMoney();
        EXPECT_EQ(Money(), money + amount);
        EXPECT_TRUE(LevelManager::Instance->CurrentLevel()->IsMoneyPileCollected());
        EXPECT_FALSE(pile.playerInteractionArea->gameObject().activeSelf());
        pile.GetMoney();
        EXPECT_EQ(Money(), money + amount) << "paid once";
        RunFor(session, 1.3);
        EXPECT_EQ(pile.transform().localScale(), Vector3(0.0f));
    }
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 3.0);
    EXPECT_TRUE(Hidden(Pile()));
    const int money = Money();
    Pile().GetMoney();
    EXPECT_EQ(Money(), money);
}

// Without amounts there is no pile to offer, whatever the level.
TEST(RewardedMoneyPile, AnEmptyAmountListOffersNoPile) {
    TestEngine engine;
    engine.Spawn<SaveManager>("SaveManager").state.levelCounter = 3;
    GameData tuning;
    tuning.useRemoteConfigs = false;
    tuning.moneyPileAmountsByLevel.clear();
    GameObject::Create("GameDataManager").AddComponent<GameDataManager>(tuning);
    GameObject& object = GameObject::Create("Pile");
    object.SetActive(false);
    GameObject& area = GameObject::Create("Area", object.transform());
    RewardedMoneyPile& pile = object.AddComponent<RewardedMoneyPile>();
    pile.playerInteractionArea = area.AddComponent<PlayerInteractionArea>();
    object.SetActive(true);
    engine.Step(2);
    EXPECT_TRUE(Hidden(pile));
    pile.GetMoney();
    EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), 0);
}
