#include "game/framework/data/GameDataManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"
#include "support/TestEngine.h"

namespace {

// Also the expected result wherever a remote list must be refused, so it has to differ from each
// list the tests serve.
const std::vector<int> authoredPiles{10, 20, 30};

// Each value differs from what ServeEverything serves (10,20,30 against 100,,250, "A" against "B",
// false against true), so a check can tell which source won.
GameData Authored() {
    GameData authored;
    authored.moneyPileAmountsByLevel = authoredPiles;
    authored.upgradeGroup = "A";
    authored.gateUnlockedWithKey = false;
    return authored;
}

// One run of the game scene: the save, the three remote services and the upgrade manager, with the
// data manager made by the test. The stand-ins go before the engine, so no service outlives its test.
struct GameSceneRun {
    TestEngine engine;
    CloudRemoteConfigStandIn cloud;
    GameAnalyticsRemoteConfigStandIn gameAnalytics;
    AppAnalyticsRemoteConfigStandIn appAnalytics;
    // Both point at components spawned by the constructor; this struct does not delete them.
    SaveManager* save = nullptr;
    GameUpgradesManager* upgrades = nullptr;

    // An empty storedSave leaves the store untouched, which makes the run a first play. Text
    // returned by EndFirstPlay makes it a later play of the same save.
    explicit GameSceneRun(const std::string& storedSave = "") {
        // The record goes in before the SaveManager is spawned, because tests read the save's
        // state right after construction, before Start.
        if (!storedSave.empty()) engine.store().SetString(SaveManager::saveKey, storedSave);
        // The services keep pointers to members of this object, so a run must stay where it was
        // built; a copy would leave them pointing at the old one.
        ICloudRemoteConfig::SetCurrent(&cloud);
        IGameAnalyticsRemoteConfig::SetCurrent(&gameAnalytics);
        IAppAnalyticsRemoteConfig::SetCurrent(&appAnalytics);
        save = &engine.Spawn<SaveManager>("SaveManager");
        upgrades = &engine.Spawn<GameUpgradesManager>("GameUpgradesManager");
    }

    // Every service holds a value for every key the manager reads.
    void ServeEverything() {
        cloud.SetOrigin(CloudConfigOrigin::Remote);
        // The empty item between the commas is deliberate: the parser skips it, and the list
        // becomes 100 and 250.
        cloud.SetValue("money_pile_amounts", "100,,250");
        gameAnalytics.SetReady(true);
        gameAnalytics.SetValue("upgradegroup", "B");
        appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Success);
        appAnalytics.SetValue("rw_activation_percentage", "25");
        appAnalytics.SetValue("gate_unlocked_with_key", "true");
    }

    // Makes the manager and lets the scene start.
    GameDataManager& Start(GameData authored = Authored()) {
        GameDataManager& manager =
            GameObject::Create("GameDataManager").AddComponent<GameDataManager>(authored);
        // Adding the component alone applies nothing remote; this step runs the manager's start.
        // Values and services must therefore be set up before Start is called.
        engine.Step();
        return manager;
    }

    // Ends the run as the level order would: the first play is over and the record is written.
    std::string EndFirstPlay() {
        // Called without an argument, this marks the first play as over, so a run built from the
        // returned text reports IsFirstPlay as false.
        save->SetIsFirstPlay();
        save->Save();
        return engine.store().GetString(SaveManager::saveKey);
    }

    // Gives the position of the first log line that equals the text exactly, or -1 if there is
    // none.
    int LineIndex(const std::string& text) {
        const auto& lines = engine.log().entries();
        const auto found =
            std::find_if(lines.begin(), lines.end(), [&](const LogEntry& line) { return line.text == text; });
        return found == lines.end() ? -1 : static_cast<int>(std::distance(lines.begin(), found));
    }
};

TEST(GameDataManagerStart, AppliesTheServicesInOrderOnceThenSetsTheFlag) {
    GameSceneRun run;
    run.ServeEverything();
    GameDataManager& manager =
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(Authored());
    // The flag still reads false here, which shows that it is set by the start and not when the
    // component is added.
    EXPECT_FALSE(manager.IsRemoteConfigsFetched());
    run.engine.Step();

    EXPECT_TRUE(manager.IsRemoteConfigsFetched());
    EXPECT_EQ(manager.MoneyPileAmountsByLevel(), (std::vector<int>{100, 250}));
    EXPECT_EQ(manager.UpgradeGroup(), "B");
    EXPECT_FLOAT_EQ(run.upgrades->RewardedActivationPercentage(), 25.0f);
    EXPECT_TRUE(manager.GateUnlockedWithKey());
    EXPECT_TRUE(run.save->IsGateUnlockedWithKey());

    // Only the first index needs a check against -1. Each later one must be greater than the one
    // before it, so a missing line, at -1, breaks the chain as surely as a wrong order does.
    const int group = run.LineIndex("Upgrade Group => B");
    const int percentage = run.LineIndex("Rewarded Button Activation Percentage => 25");
    const int handedOn = run.LineIndex("RewardedActivationPercentageGameUpgradesHolder => 25");
    const int gate = run.LineIndex("Gate Unlocked With Key => true");
    EXPECT_GE(group, 0);
    EXPECT_LT(group, percentage);
    EXPECT_LT(percentage, handedOn);
    EXPECT_LT(handedOn, gate);

    // Values that change later in the run are not applied again.
    run.cloud.SetValue("money_pile_amounts", "1,2,3");
    run.gameAnalytics.SetValue("upgradegroup", "A");
    // Three more steps give the manager the chance to read the changed values, which it must not
    // take.
    run.engine.Step(3);
    EXPECT_EQ(manager.MoneyPileAmountsByLevel(), (std::vector<int>{100, 250}));
    EXPECT_EQ(manager.UpgradeGroup(), "B");
}

TEST(GameDataManagerStart, CloudMoneyPilesCountOnlyWhenTheyCameFromAFetchOrItsCache) {
    struct Case {
        const char* name;
        bool serviceExists;
        CloudConfigOrigin origin;
        bool hasKey;
        std::vector<int> piles;
    };
    // A cached value counts as much as a fresh one, while built-in defaults lose to the authored
    // list even though the key is present. A missing key or a missing service also leaves the
    // authored list, and the start still completes in all five cases.
    const Case cases[] = {
        {"fetched this run", true, CloudConfigOrigin::Remote, true, {100, 250}},
        {"cached from an earlier run", true, CloudConfigOrigin::Cached, true, {100, 250}},
        {"built-in defaults", true, CloudConfigOrigin::Default, true, authoredPiles},
        {"fetched without the key", true, CloudConfigOrigin::Remote, false, authoredPiles},
        {"no cloud service", false, CloudConfigOrigin::Remote, true, authoredPiles},
    };
    for (const Case& c : cases) {
        GameSceneRun run;
        run.cloud.SetOrigin(c.origin);
        if (c.hasKey) run.cloud.SetValue("money_pile_amounts", "100,,250");
        if (!c.serviceExists) ICloudRemoteConfig::SetCurrent(nullptr);
        const GameDataManager& manager = run.Start();
        EXPECT_EQ(manager.MoneyPileAmountsByLevel(), c.piles) << c.name;
        EXPECT_TRUE(manager.IsRemoteConfigsFetched()) << c.name;
    }
}

TEST(GameDataManagerStart, UpgradeGroupComesOnlyFromAReadyGameAnalyticsService) {
    struct Case {
        const char* name;
        bool ready;
        const char* remote;  // nullptr: the key is absent
        const char* group;
    };
    // The group is taken as plain text and not checked against known names, so "control" passes
    // through. The last row has a value but an unready service, and the authored "A" stays.
    const Case cases[] = {
        {"ready", true, "B", "B"},
        {"ready, any other text", true, "control", "control"},
        {"ready without the key", true, nullptr, "A"},
        {"not ready", false, "B", "A"},
    };
    for (const Case& c : cases) {
        GameSceneRun run;
        run.gameAnalytics.SetReady(c.ready);
        if (c.remote) run.gameAnalytics.SetValue("upgradegroup", c.remote);
        EXPECT_EQ(run.Start().UpgradeGroup(), c.group) << c.name;
    }
}

TEST(GameDataManagerStart, ActivationPercentageNeedsASuccessfulFetchAndAnAbsentKeyIsZero) {
    struct Case {
        const char* name;
        RemoteFetchStatus status;
        const char* remote;  // nullptr: the key is absent
        float percentage;
    };
    // 30 is what the upgrade manager holds when nothing is handed to it, as after a fetch that
    // failed, is pending or never ran. After a successful fetch the value is always handed on, and
    // an absent key or text that is no number counts as 0, so 30 is overwritten with 0.
    const Case cases[] = {
        {"success", RemoteFetchStatus::Success, "12.5", 12.5f},
        {"success without the key", RemoteFetchStatus::Success, nullptr, 0.0f},
        {"success with a text that is no number", RemoteFetchStatus::Success, "lots", 0.0f},
        {"failure", RemoteFetchStatus::Failure, "12.5", 30.0f},
        {"still pending", RemoteFetchStatus::Pending, "12.5", 30.0f},
        {"never fetched", RemoteFetchStatus::NoFetchYet, "12.5", 30.0f},
    };
    for (const Case& c : cases) {
        GameSceneRun run;
        run.appAnalytics.SetLastFetchStatus(c.status);
        if (c.remote) run.appAnalytics.SetValue("rw_activation_percentage", c.remote);
        run.Start();
        EXPECT_FLOAT_EQ(run.upgrades->RewardedActivationPercentage(), c.percentage) << c.name;
    }
}

TEST(GameDataManagerGateMode, FirstPlayWithAFailedFetchStoresTheAuthoredModeForTheLifeOfTheSave) {
    std::string stored;
    {
        GameSceneRun first;
        first.appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Failure);
        // The key holds "true" although the fetch failed, so the result depends on the status and
        // not on whether a value can be found.
        first.appAnalytics.SetValue("gate_unlocked_with_key", "true");
        const GameDataManager& manager = first.Start();
        EXPECT_FALSE(manager.GateUnlockedWithKey());
        EXPECT_FALSE(first.save->IsGateUnlockedWithKey());
        // The line is logged only when a remote mode is applied, so none may appear here.
        EXPECT_EQ(first.engine.log().CountContaining("Gate Unlocked With Key"), 0);
        stored = first.EndFirstPlay();
    }
    {
        GameData keyGates = Authored();
        keyGates.gateUnlockedWithKey = true;  // even new content does not move an existing save
        GameSceneRun next(stored);
        next.appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Success);
        next.appAnalytics.SetValue("gate_unlocked_with_key", "true");
        // The rest proves something only on a later play: on a first play the remote "true" would
        // rightly be taken.
        ASSERT_FALSE(next.save->IsFirstPlay());
        // The stored false beats both the authored true and the fetched "true".
        EXPECT_FALSE(next.Start(keyGates).GateUnlockedWithKey());
    }
}

TEST(GameDataManagerGateMode, FirstPlayTakesTheRemoteModeAndLaterFetchesCannotChangeIt) {
    std::string stored;
    {
        GameSceneRun first;
        first.appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Success);
        first.appAnalytics.SetValue("gate_unlocked_with_key", "true");
        EXPECT_TRUE(first.Start().GateUnlockedWithKey());
        EXPECT_EQ(first.engine.log().Count("Gate Unlocked With Key => true"), 1);
        stored = first.EndFirstPlay();
    }
    // The stored true has to hold whether the new fetch brings "false" or fails, so the same save
    // is replayed with both outcomes.
    for (const RemoteFetchStatus status : {RemoteFetchStatus::Success, RemoteFetchStatus::Failure}) {
        GameSceneRun next(stored);
        next.appAnalytics.SetLastFetchStatus(status);
        next.appAnalytics.SetValue("gate_unlocked_with_key", "false");
        EXPECT_TRUE(next.Start().GateUnlockedWithKey());
        EXPECT_TRUE(next.save->IsGateUnlockedWithKey());
    }
}

TEST(GameDataManagerGateMode, ASuccessfulFetchWithoutTheKeyKeepsTheAuthoredMode) {
    GameSceneRun run;
    // No gate key is served. Unlike the activation percentage, where an absent key means 0, the
    // gate mode then keeps its authored value, and that value is written to the save.
    run.appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Success);
    GameData keyGates = Authored();
    keyGates.gateUnlockedWithKey = true;
    EXPECT_TRUE(run.Start(keyGates).GateUnlockedWithKey());
    EXPECT_TRUE(run.save->IsGateUnlockedWithKey());
}

TEST(GameDataManagerStart, WithRemoteConfigsOffOnlyTheAuthoredValuesStand) {
    std::string stored;
    {
        GameSceneRun first;
        first.appAnalytics.SetLastFetchStatus(RemoteFetchStatus::Success);
        first.appAnalytics.SetValue("gate_unlocked_with_key", "true");
        first.Start();
        stored = first.EndFirstPlay();  // this save has key gates
    }
    GameSceneRun run(stored);
    run.ServeEverything();
    GameData authored = Authored();
    // With this switch off, the manager skips the stored gate mode as well as the services. The
    // save says true and the service says true, yet the authored false is the result.
    authored.useRemoteConfigs = false;
    const GameDataManager& manager = run.Start(authored);

    // The flag means that the start is over, not that anything was fetched, so code waiting for it
    // is released here too.
    EXPECT_TRUE(manager.IsRemoteConfigsFetched());
    EXPECT_EQ(manager.MoneyPileAmountsByLevel(), authoredPiles);
    EXPECT_EQ(manager.UpgradeGroup(), "A");
    EXPECT_FLOAT_EQ(run.upgrades->RewardedActivationPercentage(), 30.0f);
    EXPECT_FALSE(manager.GateUnlockedWithKey());  // neither remote nor stored
}

TEST(GameDataManagerStart, WithoutASaveManagerTheAuthoredGateModeStandsAndTheStartCompletes) {
    // A bare engine is used because GameSceneRun would spawn a SaveManager.
    TestEngine engine;
    GameData keyGates = Authored();
    keyGates.gateUnlockedWithKey = true;
    const GameDataManager& manager =
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(keyGates);
    engine.Step();
    EXPECT_TRUE(manager.GateUnlockedWithKey());
    EXPECT_TRUE(manager.IsRemoteConfigsFetched());
    EXPECT_TRUE(engine.log().Contains("no SaveManager when the game scene starts"));
}

TEST(GameDataManagerMoneyPiles, ParsesWholeListsAndKeepsTheAuthoredOneForBadText) {
    struct Case {
        const char* text;
        std::vector<int> piles;
        bool logged;
    };
    // One bad item rejects the whole list: "100,abc,250" does not become 100 and 250. Empty items
    // and spaces around numbers are skipped, but signs, decimals, exponents and amounts too large
    // for an int are errors. Empty text keeps the authored list without a log line, while "," is
    // logged because it holds items but no amount.
    const Case cases[] = {
        {"100,,250", {100, 250}, false},
        {"7", {7}, false},
        {",,300,", {300}, false},
        {" 100 , 250 ", {100, 250}, false},
        {"0,5", {0, 5}, false},
        {"", authoredPiles, false},
        {",", authoredPiles, true},
        {" , ", authoredPiles, true},
        {"100,abc,250", authoredPiles, true},
        {"100,2.5", authoredPiles, true},
        {"100,-5", authoredPiles, true},
        {"100,+5", authoredPiles, true},
        {"100,1e3", authoredPiles, true},
        {"100,99999999999", authoredPiles, true},
        {"100;250", authoredPiles, true},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        GameDataManager& manager =
            GameObject::Create("GameDataManager").AddComponent<GameDataManager>(Authored());
        // Parsing is called directly, with no engine step, so the start plays no part in the
        // result.
        manager.ParseMoneyPileAmounts(c.text);
        EXPECT_EQ(manager.MoneyPileAmountsByLevel(), c.piles) << "\"" << c.text << "\"";
        const std::string line =
            std::string("money_pile_amounts \"") + c.text + "\" is not a list of whole amounts";
        EXPECT_EQ(engine.log().CountContaining(line), c.logged ? 1 : 0) << "\"" << c.text << "\"";
    }
}

TEST(GameDataManagerMoneyPiles, ABadRemoteTextStillLetsTheStartComplete) {
    GameSceneRun run;
    run.cloud.SetOrigin(CloudConfigOrigin::Cached);
    run.cloud.SetValue("money_pile_amounts", "100,lots");
    const GameDataManager& manager = run.Start();
    EXPECT_EQ(manager.MoneyPileAmountsByLevel(), authoredPiles);
    EXPECT_TRUE(manager.IsRemoteConfigsFetched());
    EXPECT_TRUE(run.engine.log().Contains("\"100,lots\""));
}

TEST(GameDataManagerMoneyPiles, ExportWritesNumberedTextFiles) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("digsite-money-piles-" + std::to_string(::getpid()));
    // The test expects numbering from 1, so files left by an earlier process with the same id have
    // to go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        TestEngine engine;
        const GameDataManager& manager =
            GameObject::Create("GameDataManager").AddComponent<GameDataManager>(Authored());
        EXPECT_EQ(manager.ExportMoneyPileAmountsAsText(folder).filename(), "MoneyPileAmounts1.txt");
        EXPECT_EQ(manager.ExportMoneyPileAmountsAsText(folder).filename(), "MoneyPileAmounts2.txt");
    }
    // The second file is read back to show that it holds the full list too. The text has the comma
    // form that ParseMoneyPileAmounts accepts.
    std::ifstream file(folder / "MoneyPileAmounts2.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "10,20,30");
    std::filesystem::remove_all(folder);
}

TEST(GameDataManagerLife, ASecondManagerRemovesItsWholeObjectAndTheFirstSurvivesSceneLoads) {
    TestEngine engine;
    GameDataManager& first = GameObject::Create("GameDataManager").AddComponent<GameDataManager>(Authored());
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<GameDataManager>();
    // Taken before the step, while the object still exists; the plain reference must not be used
    // after it.
    const Ref<GameObject> secondRef(second);
    engine.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameDataManager::Instance.Get(), &first);
    // Objects in this scene are kept when another scene loads, so the scene name stands for
    // surviving the load.
    EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
}

}  // namespace
