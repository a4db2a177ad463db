#include "game/ui/panels/BuildingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/BuildingPanelBuilder.h"
#include "content/ui/GameHudBuilder.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/hud/CurrencyAmountHolder.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/IndependentRewardedButtonHolder.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/panels/UpgradeTutorialHolder.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/network/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LegacySdkScene.h"

namespace {

// Levels 1 to 4; level 3 only for advertisements; the next level costs 100 from level 1.
Upgrade DigPower() {
    Upgrade upgrade;
    upgrade.upgradeType = UpgradeType::PlayerDigPower;
    upgrade.upgradeName = "Dig Power";
    upgrade.upgradeDescription = "Digs harder ground";
    upgrade.maxLevel = 4;
    // Indexed by the level being bought: from level 1 the price is entry 2, which is 100, and from
    // level 2 it is entry 3, which is 200. Entries 0 and 1 are never a price to pay here.
    upgrade.upgradeCosts = {0, 0, 100, 200, 300};
    upgrade.upgradeValues = {0, 1, 2, 3, 4};
    // Matched against the level the row stands at, not the one being bought: the case at level 3
    // expects the watch button alone, although level 4 has a price.
    upgrade.onlyRewardedLevels = {3};
    return upgrade;
}

Upgrade Named(UpgradeType type, const char* name, int cost) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    upgrade.upgradeName = name;
    upgrade.maxLevel = 5;
    // The cost sits at index 2, so it is the price of the step from level 1 to level 2.
    upgrade.upgradeCosts = {0, 0, cost};
    upgrade.upgradeValues = {0, 1, 2};
    return upgrade;
}

// Reachability is set through a static call and so outlives a scene. The destructor puts it back
// even when an ASSERT leaves the test early.
struct RestoreReachability {
    ~RestoreReachability() { Reachability::SetInternetReachable(true); }
};

// The SDK over its stand-ins, the managers a building panel reaches, the HUD, and one building panel as
// the game builds it listing the player's speed, dig power and stack capacity.
struct PanelScene {
    explicit PanelScene(float percentage = 30.0f, std::vector<Upgrade> extra = {}, bool adReady = true) {
        // Set before the boot, so that a load the boot starts already goes unanswered and no
        // advertisement becomes ready.
        if (!adReady) sdk.mediation.rewarded.load.mode = StandInReplyMode::Never;
        sdk.BootStarted();
        save = &sdk.engine.Spawn<SaveManager>("SaveManager");
        std::vector<Upgrade> upgrades = {DigPower(), Named(UpgradeType::PlayerMovementSpeed, "Speed", 50),
                                         Named(UpgradeType::PlayerStackCapacity, "Stack", 80)};
        // Extra upgrades go behind the three standard ones and get no row by themselves; a test
        // has to list their types in the container.
        for (Upgrade& upgrade : extra) upgrades.push_back(upgrade);
        GameObject::Create("GameUpgradesManager")
            .AddComponent<GameUpgradesManager>(upgrades, upgrades, percentage);
        sdk.engine.Spawn<GameEventManager>("GameEventManager");
        sdk.engine.Spawn<GameAdvertisementManager>("GameAdvertisementManager");
        BuildingPanelBuilder::RegisterTemplates();

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& hudObject = GameObject::Create("GamePanel", canvas.transform());
        hud = &hudObject.AddComponent<GamePanel>();
        GameHudBuilder::Build(*hud);
        GameObject& panelObject = GameObject::Create("UpgradeBuildingPanel", canvas.transform());
        // Kept inactive while it is built, so that a test's first Open is also the panel's first
        // opening. The tutorial lock depends on that.
        panelObject.SetActive(false);
        panelObject.AddComponent<RectTransform>().Stretch();
        panel = &panelObject.AddComponent<BuildingPanel>();
        // The order of these types is the order of the rows, and the tests index by it: Row(0) is
        // speed, Row(1) dig power, Row(2) stack capacity.
        container =
            &BuildingPanelBuilder::Build(*panel, "UPGRADES",
                                         {UpgradeType::PlayerMovementSpeed, UpgradeType::PlayerDigPower,
                                          UpgradeType::PlayerStackCapacity});
        GameObject& trioObject = GameObject::Create("Offer", canvas.transform());
        trioObject.SetActive(false);
        trioObject.AddComponent<RectTransform>();
        trio = &BuildingPanelBuilder::AddBuyTrio(trioObject, "Trio", Vector2(0.0f));

        ui = &GameObject::Create("UIManager").AddComponent<UIManager>();
        ui->gamePanel = hud;
        GameObject& player = GameObject::Create("Player");
        target = &player.AddComponent<UpgradeTarget>();
        // This id is part of the analytics event names, as in
        // "UpgradeApplied:PlayerDigPower:player:1".
        target->upgradeTargetID = "player";
        sdk.engine.Step();
    }

    // Takes away the whole balance before adding, so the result does not depend on what was there:
    // 130 minus 130 plus 60 gives 60. An open panel is not re-evaluated by this, which the refusal
    // tests use to leave a pay button standing without the money for it.
    void SetMoney(int money) {
        save->DecreaseCurrentCurrencyAmount(save->GetCurrentCurrencyAmount());
        save->IncreaseCurrentCurrencyAmount(money);
    }
    int Level(UpgradeType type) { return save->GetUpgradeLevelByUpgradeType(type, *target); }

    // The target comes first, because the rows show the levels saved for that target as soon as
    // the panel opens.
    void Open() {
        panel->SetUpgradeTarget(target);
        panel->gameObject().SetActive(true);
    }
    void Close() { panel->gameObject().SetActive(false); }

    // The at() call throws for an index past the last row instead of reading beyond it.
    UpgradeHolder& Row(std::size_t index) { return *container->UpgradeHolders().at(index).Get(); }
    std::string Warning() const { return panel->warningText->warningText->text; }
    // Counts the analytics events whose id is exactly this one. An event without an eventId reads
    // as empty text, so it does not match a real id.
    int Designs(const std::string& id) const {
        int count = 0;
        for (const auto& event : sdk.gameAnalytics.events()) count += event.value("eventId", "") == id;
        return count;
    }

    // Declared first and therefore destroyed last: the internet is set reachable again only after
    // the SDK scene is gone.
    RestoreReachability restore;
    LegacySdkScene sdk;
    SaveManager* save = nullptr;
    GamePanel* hud = nullptr;
    UIManager* ui = nullptr;
    BuildingPanel* panel = nullptr;
    UpgradeHoldersContainer* container = nullptr;
    IndependentBuyButtonsHolder* trio = nullptr;
    UpgradeTarget* target = nullptr;
};

struct AppliedCounter {
    int count = 0;
    void On(const Upgrade&) { ++count; }
};

// Keeps one flag per completed transaction, in order: false for a paid one, true for a watched
// one.
struct CompletedRecorder {
    std::vector<bool> seen;
    void On(bool withRewarded) { seen.push_back(withRewarded); }
};

// A null part counts as hidden. Only the object's own flag is read, so a button can count as shown
// under an inactive parent.
bool Shown(const Behaviour* part) {
    return part && part->gameObject().activeSelf();
}

struct Buttons {
    bool pay, greyed, watch, watchInteractable, max;
    std::string price;  // on the pay or greyed button; empty: not checked
    friend bool operator==(const Buttons&, const Buttons&) = default;
};

// GoogleTest prints both sides of a failed comparison through this operator. The quotes make an
// empty price visible.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "pay " << b.pay << " greyed " << b.greyed << " watch " << b.watch << " interactable "
               << b.watchInteractable << " max " << b.max << " price '" << b.price << "'";
}

// Turns a row into comparable values. The price comes from the pay or the greyed button, whichever
// shows, and stays empty when neither does.
Buttons Read(const UpgradeHolder& row) {
    Buttons seen{
        Shown(row.buttonWithTextNormal.Get()),   Shown(row.buttonWithTextGrayedOut.Get()),
        Shown(row.buttonWithTextRewarded.Get()), row.buttonWithTextRewarded->GetButton()->interactable,
        row.maxLevelIndicator->activeSelf(),     ""};
    if (seen.pay) seen.price = row.buttonWithTextNormal->buttonText->text;
    if (seen.greyed) seen.price = row.buttonWithTextGrayedOut->buttonText->text;
    // A hidden watch button may keep any interactable state; clearing it here keeps that state out
    // of the comparison.
    if (!seen.watch) seen.watchInteractable = false;
    return seen;
}

}  // namespace

// Which buttons a row shows, from the level, the money and the activation percentage P; the watch button
// beside an unaffordable price once P % of it is within the money, compared exactly.
TEST(UpgradeHolder, CheckButtonStates) {
    struct Case {
        const char* name;
        float percentage;
        int level;
        int money;
        bool offline;
        Buttons expected;
    };
    // At P 30 a price of 100 gives a threshold of 30, so 29 shows the greyed button alone and 30
    // adds the watch button. At P 0 the threshold is 0, which even an empty purse meets.
    const Case cases[] = {
        {"P 30, cost 100, money 29: greyed only",
         30.0f,
         1,
         29,
         false,
         {false, true, false, false, false, "100"}},
        {"P 30, cost 100, money 30: greyed and watch",
         30.0f,
         1,
         30,
         false,
         {false, true, true, true, false, "100"}},
        {"P 0: watch whatever the money", 0.0f, 1, 0, false, {false, true, true, true, false, "100"}},
        {"affordable: pay and watch", 30.0f, 1, 100, false, {true, false, true, true, false, "100"}},
        {"level only for advertisements: watch alone",
         30.0f,
         3,
         5000,
         false,
         {false, false, true, true, false, ""}},
        {"max level: the mark alone", 0.0f, 4, 5000, false, {false, false, false, false, true, ""}},
        {"offline: watch shown greyed and inert",
         30.0f,
         1,
         100,
         true,
         {true, false, true, false, false, "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelScene scene(c.percentage);
        // An upgrade starts at level 1, so reaching level 3 takes an increase of 2, and level 1
        // takes 0.
        scene.save->IncreaseUpgradeLevelByUpgradeType(UpgradeType::PlayerDigPower, c.level - 1,
                                                      *scene.target);
        scene.SetMoney(c.money);
        // Set before opening, because the row decides as it opens whether the watch button is live
        // or shows its loading icon.
        Reachability::SetInternetReachable(!c.offline);
        scene.Open();
        UpgradeHolder& row = scene.Row(1);
        EXPECT_EQ(Read(row), c.expected);
        EXPECT_EQ(row.upgradeCurrentLevelText->text, "Level " + std::to_string(c.level));
        EXPECT_EQ(row.upgradeNameText->text, "Dig Power");
        RewardedButton& watch = *row.buttonWithTextRewarded;
        if (c.expected.watch) {
            EXPECT_EQ(watch.adIconActive->activeSelf(), !c.offline);
            EXPECT_EQ(watch.adIconLoading->activeSelf(), c.offline);
        }
    }
}

// The rows follow the listed types; a pay click takes the price, writes the HUD, saves the level and
// re-evaluates every row; a watch click grants once the stand-in has displayed the advertisement.
TEST(UpgradeHolder, PayAndWatchClicksEachBuyOneLevel) {
    PanelScene scene;
    // 130 covers dig power at 100 or the stack at 80, but not both. Buying the first leaves 30, so
    // the stack row must turn from pay to greyed.
    scene.SetMoney(130);
    AppliedCounter applied;
    // Declared after the counter, so it disconnects before the counter it points to is destroyed.
    const ScopedConnection connection =
        EventManager::Get<UpgradeApplied>().Connect(&applied, &AppliedCounter::On);
    scene.Open();
    ASSERT_EQ(scene.container->UpgradeHolders().size(), 3u);
    EXPECT_EQ(scene.Row(0).upgradeNameText->text, "Speed");
    EXPECT_EQ(scene.Row(1).upgradeNameText->text, "Dig Power");
    EXPECT_EQ(scene.Row(2).upgradeNameText->text, "Stack");
    EXPECT_TRUE(Shown(scene.Row(2).buttonWithTextNormal.Get()));  // 80 of 130

    ASSERT_TRUE(scene.Row(1).buttonWithTextNormal->GetButton()->Click());
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 30);
    EXPECT_EQ(scene.hud->GetCurrencyAmountHolder(CurrencyAmountHolderID::Money)->ShownAmount(), 30);
    EXPECT_EQ(scene.Level(UpgradeType::PlayerDigPower), 2);
    EXPECT_EQ(scene.Row(1).upgradeCurrentLevelText->text, "Level 2");
    EXPECT_EQ(applied.count, 1);
    EXPECT_FALSE(Shown(scene.Row(2).buttonWithTextNormal.Get()));  // the other rows were re-evaluated
    EXPECT_TRUE(Shown(scene.Row(2).buttonWithTextGrayedOut.Get()));
    EXPECT_EQ(scene.Designs("FirstTime:UpgradeApplied"), 1);
    // The last part is the level the purchase started from: 1, although the save already holds 2.
    EXPECT_EQ(scene.Designs("UpgradeApplied:PlayerDigPower:player:1"), 1);

    // Level 2 to 3 costs 200, beyond the money and its 30 %: only the watch of another row is clicked.
    ASSERT_TRUE(scene.Row(0).buttonWithTextRewarded->GetButton()->Click());
    EXPECT_EQ(scene.Level(UpgradeType::PlayerMovementSpeed), 1);  // not before the display
    scene.sdk.engine.Step(3);
    EXPECT_EQ(scene.Level(UpgradeType::PlayerMovementSpeed), 2);
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 30);
    EXPECT_EQ(scene.Row(0).upgradeCurrentLevelText->text, "Level 2");
    EXPECT_EQ(applied.count, 2);
    EXPECT_EQ(scene.Designs("UpgradeAppliedWithRewarded:PlayerMovementSpeed:player:1"), 1);
    // Still 1 after the second upgrade: the first-time event is sent once, not once per upgrade
    // type.
    EXPECT_EQ(scene.Designs("FirstTime:UpgradeApplied"), 1);
    EXPECT_EQ(scene.Warning(), "");
}

// Refusals: a pay button set when there was more money, a watch click that finds the internet gone or
// no advertisement ready. Nothing is bought, the panel says why, and the buttons are set again.
TEST(UpgradeHolder, RefusedClicksWarnAndBuyNothing) {
    PanelScene scene;
    scene.SetMoney(100);
    scene.Open();
    UpgradeHolder& row = scene.Row(1);
    // The row is not told, so the pay button set at 100 still stands at 99. The click itself has
    // to check the money again.
    scene.SetMoney(99);
    ASSERT_TRUE(row.buttonWithTextNormal->GetButton()->Click());
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 99);
    EXPECT_EQ(scene.Level(UpgradeType::PlayerDigPower), 1);
    EXPECT_EQ(scene.Warning(), "NOT ENOUGH MONEY!");
    EXPECT_TRUE(Shown(row.buttonWithTextGrayedOut.Get()));
    scene.sdk.engine.StepSeconds(4.0);  // the warning has gone

    // The watch button was set while online and is still interactable, so the refusal must come
    // from a check at the click, which also turns the button inert.
    Reachability::SetInternetReachable(false);
    ASSERT_TRUE(row.buttonWithTextRewarded->GetButton()->Click());
    EXPECT_EQ(scene.Warning(), "TRY AGAIN LATER!");
    EXPECT_FALSE(row.buttonWithTextRewarded->GetButton()->interactable);
    scene.sdk.engine.StepSeconds(4.0);
    EXPECT_EQ(scene.Level(UpgradeType::PlayerDigPower), 1);
}

TEST(UpgradeHolder, NoAdvertisementReadyTriesAgainLater) {
    PanelScene scene(30.0f, {}, false);
    scene.SetMoney(20);  // the watch button shows beside the price of 50
    scene.Open();
    ASSERT_TRUE(scene.Row(0).buttonWithTextRewarded->GetButton()->Click());
    scene.sdk.engine.Step(3);
    EXPECT_EQ(scene.Warning(), "TRY AGAIN LATER!");
    EXPECT_EQ(scene.Level(UpgradeType::PlayerMovementSpeed), 1);
}

// A display reported after the panel closed still grants the row's level to its target.
TEST(UpgradeHolder, DisplayAfterThePanelClosedStillGrants) {
    PanelScene scene;
    scene.SetMoney(30);
    scene.Open();
    // The stack costs 80 and 30 % of that is 24, within the money of 30, so the watch button is
    // there to click.
    ASSERT_TRUE(scene.Row(2).buttonWithTextRewarded->GetButton()->Click());
    scene.Close();
    scene.sdk.engine.Step(3);
    EXPECT_EQ(scene.Level(UpgradeType::PlayerStackCapacity), 2);
}

// One bubble per opening, on the first affordable row with an uncompleted tutorial; it locks the panel's
// items 0.1 s after the first opening until its OK, which saves the tutorial; closing under it unlocks.
TEST(UpgradeHoldersContainer, TutorialBubble) {
    Upgrade quality = Named(UpgradeType::SiftingBuildingProcessQuality, "Quality", 60);
    quality.upgradeTutorialHolder = BuildingPanelBuilder::tutorialBubbleTemplate;
    quality.tutorialID = TutorialID::SiftingQualityUpgrade;
    Upgrade capacity = Named(UpgradeType::SiftingBuildingCapacity, "Capacity", 10);
    capacity.upgradeTutorialHolder = BuildingPanelBuilder::tutorialBubbleTemplate;
    capacity.tutorialID = TutorialID::UpgradeShovel;
    PanelScene scene(30.0f, {quality, capacity});
    // Replaced before the first opening, so the panel lists these two instead of the standard
    // three: Row(0) is quality and Row(1) is capacity.
    scene.container->upgradeTypes = {UpgradeType::SiftingBuildingProcessQuality,
                                     UpgradeType::SiftingBuildingCapacity};
    scene.SetMoney(50);  // quality (60) is beyond it: the bubble goes to capacity
    scene.Open();
    UpgradeTutorialHolder* bubble = scene.container->ShownUpgradeTutorialHolder();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTutorialID(), TutorialID::UpgradeShovel);
    EXPECT_TRUE(bubble->transform().IsChildOf(scene.Row(1).transform()));
    CanvasGroup& items = *scene.panel->panelItemsContainerCanvasGroup;
    EXPECT_TRUE(items.interactable);
    // 0.15 s passes the delay of 0.1 s, whereas right after opening the items could still be used.
    scene.sdk.engine.StepSeconds(0.15);
    EXPECT_FALSE(items.interactable);

    scene.Close();  // gone without its OK: unlocked, and offered again next time
    scene.sdk.engine.Step();
    EXPECT_TRUE(items.interactable);
    // 100 covers quality at 60 and capacity at 10, so the order of the list decides and the bubble
    // goes to quality.
    scene.SetMoney(100);
    scene.Open();
    bubble = scene.container->ShownUpgradeTutorialHolder();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTutorialID(), TutorialID::SiftingQualityUpgrade);  // now the first one qualifies
    ASSERT_TRUE(bubble->okButton->Click());
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::SiftingQualityUpgrade));
    EXPECT_EQ(scene.container->ShownUpgradeTutorialHolder(), nullptr);
    scene.Close();
    scene.sdk.engine.Step();
    // The money is still 100, but quality's tutorial is now saved as completed. The bubble passes
    // to capacity, whose own bubble was closed earlier without its OK and so was not saved.
    scene.Open();
    ASSERT_NE(scene.container->ShownUpgradeTutorialHolder(), nullptr);
    EXPECT_EQ(scene.container->ShownUpgradeTutorialHolder()->GetTutorialID(), TutorialID::UpgradeShovel);
    scene.sdk.engine.StepSeconds(0.2);
    EXPECT_TRUE(items.interactable);  // only the first opening locks
}

// The trio pays its price at the click, against the money at the click, and is set again after a
// purchase and after any upgrade; the watch-only form shows its watch button alone.
TEST(IndependentBuyButtonsHolder, PaysThePriceAndFollowsTheMoney) {
    PanelScene scene;
    scene.SetMoney(120);
    CompletedRecorder recorder;
    std::vector<bool>& completed = recorder.seen;
    scene.trio->TransactionCompleted.Add(Delegate<void(bool)>(&recorder, &CompletedRecorder::On));
    // The trio hangs under an object created inactive, which has to be activated before the
    // buttons are used.
    scene.trio->gameObject().transform().parent()->gameObject().SetActive(true);
    scene.trio->CheckButtonStates(50);
    ButtonWithText& pay = *scene.trio->buttonWithTextNormal;
    ASSERT_TRUE(Shown(&pay));
    EXPECT_EQ(pay.buttonText->text, "50");
    ASSERT_TRUE(pay.GetButton()->Click());
    // No call of CheckButtonStates in between: at 70 the pay button must still stand after the
    // first purchase. The two clicks take the money from 120 to 70 to 20, and at 20 the price of
    // 50 is out of reach.
    ASSERT_TRUE(pay.GetButton()->Click());
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 20);
    EXPECT_EQ(scene.hud->GetCurrencyAmountHolder(CurrencyAmountHolderID::Money)->ShownAmount(), 20);
    EXPECT_EQ(completed, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Shown(&pay));  // set again after its own purchase
    EXPECT_TRUE(Shown(scene.trio->buttonWithTextGrayedOut.Get()));
    EXPECT_TRUE(Shown(scene.trio->buttonWithTextRewarded.Get()));  // 30 % of 50 is within 20

    scene.SetMoney(60);
    // Sent by hand, with no upgrade bought: the event alone must make the trio read the money
    // again, and 60 covers the price of 50.
    EventManager::Get<UpgradeApplied>().Execute(DigPower());
    EXPECT_TRUE(Shown(&pay));
    scene.SetMoney(10);
    ASSERT_TRUE(pay.GetButton()->Click());  // the money went elsewhere since
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 10);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_FALSE(Shown(scene.trio->buttonWithTextRewarded.Get()));  // 15 is beyond 10

    scene.SetMoney(0);
    // 30 % of 1000 is 300, far beyond no money at all, so the watch button is hidden. With
    // onlyRewarded set, the same call shows it whatever the money.
    scene.trio->CheckButtonStates(1000);
    ASSERT_FALSE(Shown(scene.trio->buttonWithTextRewarded.Get()));
    scene.trio->onlyRewarded = true;
    scene.trio->CheckButtonStates(1000);
    ASSERT_TRUE(scene.trio->buttonWithTextRewarded->GetButton()->Click());
    scene.sdk.engine.Step(3);
    EXPECT_EQ(completed, (std::vector<bool>{false, false, true}));
}

// The watch-only holder completes once the advertisement is displayed; refused, the panel says to try
// again later and nothing completes.
TEST(IndependentRewardedButtonHolder, CompletesOnDisplayOnly) {
    struct Counter {
        int count = 0;
        void On() { ++count; }
    };
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "not ready");
        PanelScene scene(30.0f, {}, ready);
        // The holder is placed inside the building panel's own card, and its refusal is read from
        // that panel's warning text.
        GameObject& card = BuildingPanelBuilder::CardOf(*scene.panel);
        GameObject& object = GameObject::Create("WatchOnly", card.transform());
        object.AddComponent<RectTransform>();
        // Inactive until the button and the listener are attached and the panel is open; only then
        // is its state checked.
        object.SetActive(false);
        auto& holder = object.AddComponent<IndependentRewardedButtonHolder>();
        holder.rewardedButton =
            BuildingPanelBuilder::AddRewardedButton(object, "Watch", Vector2(0.0f), Vector2(300.0f, 100.0f));
        Counter completed;
        holder.TransactionCompleted.Add(Delegate<void()>(&completed, &Counter::On));
        scene.Open();
        object.SetActive(true);
        holder.CheckButtonState();
        ASSERT_TRUE(holder.rewardedButton->GetButton()->Click());
        // The same three steps pass in both cases, so a count of 0 means refused and not merely
        // too early.
        scene.sdk.engine.Step(3);
        EXPECT_EQ(completed.count, ready ? 1 : 0);
        EXPECT_EQ(scene.Warning(), ready ? "" : "TRY AGAIN LATER!");
    }
}
