#include "game/gameplay/collectables/Treasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/treasures/TreasureTemplates.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/TreasurePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/TestEngine.h"

namespace {

constexpr int groundLayer = 6;

// A treasure of the game's content under a level scope, buried under a slab of ground that a test lifts
// to uncover it; the HUD's general warning, the analytics stand-in, the advertisement manager and a
// player standing away from the treasure.
class TreasureTest : public ::testing::Test {
protected:
    TreasureTest() {
        analytics.writeToFile = false;
        IGameAnalytics::SetCurrent(&analytics);
        save = &engine.Spawn<SaveManager>("SaveManager");
        save->state.levelCounter = 4;
        engine.Spawn<GameEventManager>("GameEventManager");
        engine.Spawn<GameAdvertisementManager>("GameAdvertisementManager");
        BuildHud();

        level = &GameObject::Create("Level");
        scope = &level->AddComponent<SaveStateController>();
        slab = &GameObject::Create("Ground", level->transform());
        slab->SetLayer(groundLayer);
        slab->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        slab->AddComponent<BoxCollider>().SetSize(Vector3(6.0f, 1.0f, 6.0f));

        GameObject& object = Instantiate(TreasureTemplates::Treasure(TreasureID::Crown), level->transform());
        object.transform().SetPosition(Vector3(0.0f, -0.4f, 0.0f));
        object.GetComponent<UndergroundObject2>()->SetGround(&slab->transform());
        SavableObject& savable = *object.GetComponent<SavableObject>();
        savable.objectSaveData.guid = "crown";
        savable.objectSaveData.isPreplaced = true;
        scope->prePlacedSavableObjects = {savable};
        scope->LoadData({});
        treasure = object.GetComponent<Treasure>();

        GameObject& body = GameObject::Create("Player");
        body.AddComponent<CapsuleCollider>().SetHeight(2.0f);
        body.AddComponent<PlayerCharacter>();
        player = &body;
        player->transform().SetPosition(Vector3(20.0f, 1.0f, 0.0f));
        engine.Step();
    }
    ~TreasureTest() override { IGameAnalytics::SetCurrent(nullptr); }

    void BuildHud() {
        GameObject& holder = GameObject::Create("UIManager");
        holder.SetActive(false);
        UIManager& ui = holder.AddComponent<UIManager>();
        GameObject& panelObject = GameObject::Create("GamePanel");
        panelObject.SetActive(false);
        GamePanel& panel = panelObject.AddComponent<GamePanel>();
        panel.panelType = Panel::Type::Game;
        GameObject& warningObject = GameObject::Create("GeneralWarning", panel.transform());
        warning = &warningObject.AddComponent<WarningText>();
        warning->warningText = GameObject::Create("Text", warningObject.transform()).AddComponent<Text>();
        panel.generalPurposeWarningText = *warning;
        ui.gamePanel = panel;
        holder.SetActive(true);
        ui.ShowPanel(Panel::Type::Game);
    }

    void Uncover() {
        Destroy(*slab);
        engine.Step(3);
    }
    void PlayerAtTreasure() {
        player->transform().SetPosition(treasure->transform().position());
        engine.Step(2);
    }
    void PlayerAway() {
        player->transform().SetPosition(Vector3(20.0f, 1.0f, 0.0f));
        engine.Step(2);
    }
    TreasurePanel& Panel() { return *treasure->treasurePanel; }
    bool PanelShown() { return Panel().gameObject().activeInHierarchy(); }
    int DesignEvents(const std::string& id) const {
        int count = 0;
        for (const auto& event : analytics.events())
            if (event.contains("eventId") && event["eventId"] == id) ++count;
        return count;
    }
    std::string Warning() const { return warning->warningText->text; }

    GameAnalyticsStandIn analytics;
    TestEngine engine;
    SaveManager* save = nullptr;
    WarningText* warning = nullptr;
    GameObject* level = nullptr;
    SaveStateController* scope = nullptr;
    GameObject* slab = nullptr;
    Treasure* treasure = nullptr;
    GameObject* player = nullptr;
};

struct SentRecorder {
    std::vector<std::pair<TreasureID, bool>> sent;
    int displayCompleted = 0;
    void OnSent(TreasureID id, bool first) { sent.emplace_back(id, first); }
    void OnCompleted() { ++displayCompleted; }
    ScopedConnection sentConnection =
        EventManager::Get<TreasureSentToMuseum>().Connect(this, &SentRecorder::OnSent);
    ScopedConnection completedConnection =
        EventManager::Get<TreasureDisplaySequenceCompleted>().Connect(this, &SentRecorder::OnCompleted);
};

}  // namespace

// Buried it lies still with its zone off, and the player at it sees nothing; dug up it drops free, its
// zone opens the panel while the player stands in it, and the find is reported once per save.
TEST_F(TreasureTest, RevealedItDropsFreeAndOpensItsPanelOnlyWhileThePlayerIsInItsZone) {
    EXPECT_FALSE(treasure->IsActive());
    EXPECT_FALSE(treasure->triggerCollider->enabled());
    EXPECT_TRUE(treasure->GetComponent<Rigidbody>()->isKinematic());
    PlayerAtTreasure();
    EXPECT_FALSE(PanelShown()) << "nothing before it is found";

    Uncover();
    ASSERT_TRUE(treasure->IsActive());
    EXPECT_TRUE(treasure->triggerCollider->enabled());
    EXPECT_FALSE(treasure->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(DesignEvents("TreasureFound:4"), 1);
    EXPECT_TRUE(save->IsFirstTimeEventSent(FirstTimeEventID::TreasureFound));
    EXPECT_TRUE(PanelShown()) << "the player already stands in the zone that just opened";
    PlayerAway();
    EXPECT_FALSE(PanelShown());
    PlayerAtTreasure();
    EXPECT_TRUE(PanelShown());
}

// A found treasure saved and loaded is active at once, with its zone on and where it had dropped; the find
// is reported again, the milestone only once per save.
TEST_F(TreasureTest, AFoundTreasureComesBackFoundWhereItLay) {
    Uncover();
    engine.StepSeconds(0.5);  // it falls a little
    scope->SaveData();
    const std::vector<ObjectSaveData> records = scope->ObjectSaveData();
    ASSERT_EQ(records.size(), 1u);
    const Vector3 lay = treasure->transform().position();

    GameObject& copy = Instantiate(TreasureTemplates::Treasure(TreasureID::Crown), level->transform());
    Treasure& restored = *copy.GetComponent<Treasure>();
    ASSERT_FALSE(restored.IsActive());
    copy.GetComponent<SavableObject>()->Load(records.front());
    engine.Step();
    EXPECT_TRUE(restored.IsActive());
    EXPECT_TRUE(restored.triggerCollider->enabled());
    EXPECT_LT(glm::length(copy.transform().position() - lay), 0.05f);
    EXPECT_EQ(DesignEvents("TreasureFound:4"), 2);
    EXPECT_EQ(DesignEvents("FirstTime:TreasureFound"), 1);
}

// Sent: the collected list holds it, the scope no longer does, the museum hears of it with the flag that
// marks the player's first own treasure (the list then holding two), and the object goes. Without a
// museum in the town to present it the player's input comes back at once.
TEST_F(TreasureTest, SendingRecordsItLeavesTheScopeAndTellsTheMuseumWithTheFirstTreasureFlag) {
    struct Case {
        std::vector<TreasureID> before;
        bool first;
    };
    for (const Case& c : {Case{{}, false}, Case{{TreasureID::HumanBust1}, true},
                          Case{{TreasureID::HumanBust1, TreasureID::Sword}, false}}) {
        SCOPED_TRACE(c.before.size());
        save->state.collectedTreasures = c.before;
        SentRecorder events;
        const Ref<Treasure> sent(*treasure);
        treasure->SendToMuseum(false);
        ASSERT_EQ(events.sent.size(), 1u);
        EXPECT_EQ(events.sent.front(), std::make_pair(TreasureID::Crown, c.first));
        EXPECT_EQ(events.displayCompleted, 1) << "nobody presents it";
        EXPECT_EQ(save->GetCollectedTreasureIDs().back(), TreasureID::Crown);
        EXPECT_EQ(save->GetCollectedTreasureIDs().size(), c.before.size() + 1);
        EXPECT_TRUE(scope->CurrentSavableObjects().empty());
        engine.Step();
        EXPECT_FALSE(sent) << "gone at the end of the frame";

        // A new one for the next case.
        GameObject& next = Instantiate(TreasureTemplates::Treasure(TreasureID::Crown), level->transform());
        scope->AddSavableObject(*next.GetComponent<SavableObject>());
        treasure = next.GetComponent<Treasure>();
    }
}

// The buttons: free sends at once; pay takes the price, but only when the money is there at the click;
// greyed-out pay and an advertisement that cannot be shown warn and send nothing; a displayed
// advertisement that reports back after the treasure went another way sends nothing a second time.
TEST_F(TreasureTest, EachButtonSendsOrWarnsAndATreasureIsSentOnce) {
    Uncover();
    SentRecorder events;
    save->state.collectedTreasures = {TreasureID::HumanBust1, TreasureID::Sword};
    const int price = treasure->sendToMuseumPrice;
    save->IncreaseCurrentCurrencyAmount(price - 1);

    treasure->OnSendToMuseumWithMoneyButtonClicked();
    EXPECT_EQ(Warning(), "NOT ENOUGH MONEY!");
    EXPECT_EQ(save->GetCurrentCurrencyAmount(), price - 1);
    engine.StepSeconds(3.0);
    treasure->OnSendToMuseumWithMoneyButtonGrayedOutClicked();
    EXPECT_EQ(Warning(), "NOT ENOUGH MONEY!");
    engine.StepSeconds(3.0);
    treasure->OnSendToMuseumWithRewardedButtonClicked();
    EXPECT_EQ(Warning(), "TRY AGAIN LATER!");
    EXPECT_TRUE(events.sent.empty());
    EXPECT_FALSE(treasure->IsSent());

    save->IncreaseCurrentCurrencyAmount(1);
    treasure->OnSendToMuseumWithMoneyButtonClicked();
    EXPECT_TRUE(treasure->IsSent());
    EXPECT_EQ(save->GetCurrentCurrencyAmount(), 0);
    treasure->OnRewardedAdDisplayed();
    treasure->OnSendToMuseumFreeButtonClicked();
    EXPECT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(save->GetCollectedTreasureIDs().size(), 3u);
    EXPECT_EQ(DesignEvents("TreasureSentToMuseumRewarded:Crown"), 0);
}

// The advertisement route, as its display reports back: sent, and reported as watched.
TEST_F(TreasureTest, AWatchedAdvertisementSendsTheTreasure) {
    Uncover();
    SentRecorder events;
    treasure->OnRewardedAdDisplayed();
    EXPECT_TRUE(treasure->IsSent());
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(DesignEvents("TreasureSentToMuseum:Crown"), 1);
    EXPECT_EQ(DesignEvents("TreasureSentToMuseumRewarded:Crown"), 1);
}
