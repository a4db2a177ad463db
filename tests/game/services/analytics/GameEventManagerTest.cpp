#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/TestEngine.h"

namespace {

// "Key" or "Key=value" for design events, "Start:3" for progression.
std::vector<std::string> GameAnalyticsSent(const GameAnalyticsStandIn& service) {
    // Keeps the order of sending, so comparing the list checks order and number of events as well
    // as content.
    std::vector<std::string> sent;
    for (const auto& event : service.events()) {
        if (event["type"] == "progression") {
            sent.push_back(event["status"].get<std::string>() + ":" +
                           event["progression01"].get<std::string>());
        } else {
            // The value is added only when the event carries one, so an event without a value and
            // one with zero look different. Values are stored as floating point: a dirt amount of
            // 120 reads "=120.0".
            std::string line = event["eventId"].get<std::string>();
            if (event.contains("value")) line += "=" + event["value"].dump();
            sent.push_back(line);
        }
    }
    return sent;
}

// "Name {parameters}".
std::vector<std::string> AppAnalyticsSent(const AppAnalyticsStandIn& service) {
    // dump() writes compact JSON in the object's own key order, so the expected strings also fix
    // the order of the parameters, as with "level" before "duration".
    std::vector<std::string> sent;
    for (const auto& event : service.events())
        sent.push_back(event["name"].get<std::string>() + " " + event["parameters"].dump());
    return sent;
}

class GameEventManagerTest : public ::testing::Test {
protected:
    GameEventManagerTest() {
        // Events are read from memory here, so nothing needs to go to a file.
        gameAnalytics.writeToFile = false;
        appAnalytics.writeToFile = false;
        // Both services are made current before the manager is spawned, so that it cannot start
        // with other ones.
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        save = &engine.Spawn<SaveManager>("Save");
        // Operations that take no level, such as UpgradeApplied or the special offers, still
        // report 3 in the expected events; that number comes from here.
        save->state.levelCounter = 3;
        events = &engine.Spawn<GameEventManager>("Events");
    }
    // The clock is static and outlives the fixture, so a test that replaces it must not pass its
    // fixed time on to the next one.
    ~GameEventManagerTest() override { GameEventManager::timeSinceStartup = nullptr; }

    // Empties both recordings, so that the next comparison sees only what was sent after this
    // call.
    void Clear() {
        gameAnalytics.ClearEvents();
        appAnalytics.ClearEvents();
    }

    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    TestEngine engine;
    SaveManager* save = nullptr;
    GameEventManager* events = nullptr;
};

// An empty expected list is a check too: the service must receive nothing. TreasureSentToMuseum
// without the flag goes only to the first service, and the overload with the flag only to the
// second.
TEST_F(GameEventManagerTest, EachOperationMakesItsFacadeCalls) {
    struct Case {
        const char* name;
        std::function<void(GameEventManager&)> call;
        std::vector<std::string> gameAnalytics;
        std::vector<std::string> appAnalytics;
    };
    // The rewarded flag works in two ways. For UpgradeApplied and BuildingUnlocked it adds an
    // event before the plain one; for GroundFilled it replaces "GroundFill" with
    // "GroundFillWithRW". Flags are sent as the texts "True" and "False". An empty upgrade target
    // keeps its place in the id, giving "PlayerDigPower::3", and an offer without an item sends
    // "Not Set" to the second service only.
    const std::vector<Case> cases = {
        {"LevelStarted",
         [](auto& m) { m.LevelStarted(3); },
         {"Start:3", "LevelProgression:LevelStarted:3"},
         {R"(quarn_level_start {"level":"3"})"}},
        {"LevelCompleted",
         [](auto& m) { m.LevelCompleted(3, 41.5f); },
         {"Complete:3", "LevelProgression:LevelCompleted:3", "Level3_Duration=41.5"},
         {R"(quarn_level_end {"level":"3"})", R"(LevelCompletionDuration {"level":3,"duration":41.5})"}},
        {"dirt",
         [](auto& m) { m.SentCollectedDirtAmountInLevel(3, 120); },
         {"CollectedDirtAmountInLevel:3=120.0"},
         {}},
        {"money",
         [](auto& m) { m.SentCollectedMoneyAmountInLevel(3, 75); },
         {"CollectedMoneyAmountInLevel:3=75.0"},
         {}},
        {"stats",
         [](auto& m) { m.SendLevelCompletionStats(3, 120, 75); },
         {},
         {R"(LevelCompletionStats {"level":3,"collectedDirtAmt":120,"collectedMoneyAmt":75})"}},
        {"UpgradeApplied both flags",
         [](auto& m) { m.UpgradeApplied(UpgradeType::PlayerDigPower, "t1", true, true); },
         {"UpgradeAppliedWithRewarded:PlayerDigPower:t1:3", "UpgradeApplied:PlayerDigPower:t1:3",
          "UpgradeReachedMaxLevel:PlayerDigPower:t1:3"},
         {R"(UpgradeApplied {"upgradeType":"PlayerDigPower","upgradeTarget":"t1","withRewarded":"True","level":3,"isMaxLevelReached":"True"})"}},
        {"UpgradeApplied plain",
         [](auto& m) { m.UpgradeApplied(UpgradeType::PlayerDigPower, "", false, false); },
         {"UpgradeApplied:PlayerDigPower::3"},
         {R"(UpgradeApplied {"upgradeType":"PlayerDigPower","upgradeTarget":"","withRewarded":"False","level":3,"isMaxLevelReached":"False"})"}},
        {"cash desk",
         [](auto& m) { m.EnteredCashDeskArea(3); },
         {"PlayerEnteredCashDeskArea=3.0"},
         {R"(PlayerEnteredCashDeskArea {"value":3.0})"}},
        {"GroundEmptied",
         [](auto& m) { m.GroundEmptied(3, "North"); },
         {"GroundEmptied:3:North"},
         {R"(Ground_Emptied {"level":3,"digArea":"North"})"}},
        {"GroundFilled rewarded",
         [](auto& m) { m.GroundFilled(3, true); },
         {"GroundFillWithRW:3"},
         {R"(GroundFilled {"level":3,"withRewarded":"True"})"}},
        {"GroundFilled",
         [](auto& m) { m.GroundFilled(3, false); },
         {"GroundFill:3"},
         {R"(GroundFilled {"level":3,"withRewarded":"False"})"}},
        {"TreasureFound names no treasure",
         [](auto& m) { m.TreasureFound(3, TreasureID::Crown); },
         {"TreasureFound:3"},
         {R"(TreasureFound {"level":3})"}},
        {"TreasureSentToMuseum",
         [](auto& m) { m.TreasureSentToMuseum(3, TreasureID::Crown); },
         {"TreasureSentToMuseum:Crown"},
         {}},
        {"TreasureSentToMuseum with flag",
         [](auto& m) { m.TreasureSentToMuseum(3, TreasureID::Crown, true); },
         {},
         {R"(TreasureSentToMuseum {"level":3,"treasureID":"Crown","withRewarded":"True"})"}},
        {"TreasureSentToMuseumWithRewarded",
         [](auto& m) { m.TreasureSentToMuseumWithRewarded(TreasureID::Ufo); },
         {"TreasureSentToMuseumRewarded:Ufo"},
         {}},
        {"cashier",
         [](auto& m) { m.MuseumCashierUnlocked(3, true); },
         {"MuseumCashierUnlockedWithRW:3"},
         {R"(MuseumCashierUnlocked {"level":3,"withRewarded":"True"})"}},
        {"worker",
         [](auto& m) { m.WorkerUnlocked(3, false); },
         {"WorkerUnlocked:3"},
         {R"(WorkerUnlocked {"level":3,"withRewarded":"False"})"}},
        {"money pile",
         [](auto& m) { m.RewardedMoneyPileCollected(3); },
         {"RewardedMoneyPileCollected:3"},
         {R"(RewardedMoneyPileCollected {"level":3})"}},
        {"BuildingUnlocked rewarded",
         [](auto& m) { m.BuildingUnlocked(BuildingID::Sale, 1, true); },
         {"BuildingUnlockedWithRewarded:Sale:1", "BuildingUnlocked:Sale:1:3"},
         {R"(BuildingUnlocked {"level":3,"buildingID":"Sale","buildingSubID":1,"withRewarded":"True"})"}},
        {"offer without item",
         [](auto& m) { m.SendSpecialOfferOffered(SpecialOfferType::Dynamite); },
         {"SpecialOffer:Offered:Dynamite:3"},
         {R"(SpecialOfferOffered {"level":3,"offerType":"Dynamite","offeredItem":"Not Set"})"}},
        {"skin offer accepted",
         [](auto& m) { m.SendSpecialOfferAccepted(SpecialOfferType::Skin, true, "hat_2"); },
         {"SpecialOffer:AcceptedWithRewarded:Skin:hat_2:3"},
         {R"(SpecialOfferAccepted {"level":3,"offerType":"Skin","withRewarded":"True","offeredItem":"hat_2"})"}},
        {"offer accepted",
         [](auto& m) { m.SendSpecialOfferAccepted(SpecialOfferType::Worker, false); },
         {"SpecialOffer:Accepted:Worker:3"},
         {R"(SpecialOfferAccepted {"level":3,"offerType":"Worker","withRewarded":"False","offeredItem":"Not Set"})"}},
        {"offer declined",
         [](auto& m) { m.SendSpecialOfferDeclined(SpecialOfferType::DigPower); },
         {"SpecialOffer:Declined:DigPower:3"},
         {R"(SpecialOfferDeclined {"level":3,"offerType":"DigPower","offeredItem":"Not Set"})"}},
        {"shop",
         [](auto& m) { m.ShopItemUnlocked("hat_2", ShopItemPriceType::Rewarded); },
         {"ShopItemUnlocked:hat_2:Rewarded"},
         {R"(ShopItemUnlocked {"itemID":"hat_2","priceType":"Rewarded"})"}},
        {"rewarded ad",
         [](auto& m) { m.RewardedAdShown(); },
         {"RewardedAdShown"},
         {R"(RewardedAdShown {"value":null})"}},
        {"rate us", [](auto& m) { m.RateUsShown(); }, {"RateUsShown"}, {R"(RateUsShown {"value":null})"}},
    };
    // All cases share one manager and one save, so a case must not change state that a later one
    // reads.
    for (const Case& c : cases) {
        Clear();
        c.call(*events);
        EXPECT_EQ(GameAnalyticsSent(gameAnalytics), c.gameAnalytics) << c.name;
        EXPECT_EQ(AppAnalyticsSent(appAnalytics), c.appAnalytics) << c.name;
    }
}

// The duration is the play time stored in the save plus the time since startup, rounded to two
// decimals.
TEST_F(GameEventManagerTest, MilestoneIsSentOncePerSaveWithPlayTimeInTwoDecimals) {
    save->state.timeSinceFirstPlay = 10.0f;
    // A fixed clock makes the sum exact: 10 + 2.3456 = 12.3456, which rounds to 12.35.
    GameEventManager::timeSinceStartup = [] { return 2.3456f; };
    events->SendFirstTimeEvent(FirstTimeEventID::Dig);
    // 12.3456 s of play: the float 12.35, widened to a double on the way out.
    ASSERT_EQ(gameAnalytics.events().size(), 1u);
    EXPECT_EQ(gameAnalytics.events()[0]["eventId"], "FirstTime:Dig");
    // Read back as a float, because 12.35f widened to a double is not equal to the double 12.35.
    EXPECT_EQ(gameAnalytics.events()[0]["value"].get<float>(), 12.35f);
    ASSERT_EQ(appAnalytics.events().size(), 1u);
    const auto& parameters = appAnalytics.events()[0]["parameters"];
    EXPECT_EQ(appAnalytics.events()[0]["name"], "FirstTimeEvent");
    // The event id has to be the first parameter, not merely present.
    EXPECT_EQ(parameters.begin().key(), "eventID");
    EXPECT_EQ(parameters["eventID"], "Dig");
    EXPECT_EQ(parameters["duration"].get<float>(), 12.35f);
    EXPECT_TRUE(save->IsFirstTimeEventSent(FirstTimeEventID::Dig));

    Clear();
    // The save now holds the mark for Dig, so the same milestone reaches neither service.
    events->SendFirstTimeEvent(FirstTimeEventID::Dig);
    EXPECT_TRUE(gameAnalytics.events().empty());
    EXPECT_TRUE(appAnalytics.events().empty());

    // Another milestone is its own.
    events->SendFirstTimeEvent(FirstTimeEventID::GateUnlocked);
    EXPECT_EQ(gameAnalytics.events().size(), 1u);
}

// Goes through a real save and load: the mark has to survive in the stored data, not just in the
// running manager.
TEST_F(GameEventManagerTest, MilestoneSavedBeforeARestartIsNotSentAgain) {
    events->SendFirstTimeEvent(FirstTimeEventID::TreasureFound);
    save->Save();
    // The fixture's save pointer must not be used from here on. The step lets the destruction
    // finish before the next SaveManager is spawned.
    Destroy(save->gameObject());
    engine.Step();
    auto& reloaded = engine.Spawn<SaveManager>("Save again");
    // Checked first, so that a mark lost in loading is told apart from a manager that ignores it.
    ASSERT_TRUE(reloaded.IsFirstTimeEventSent(FirstTimeEventID::TreasureFound));
    // Drops the event of the first sending, which would otherwise fail the check below.
    Clear();
    events->SendFirstTimeEvent(FirstTimeEventID::TreasureFound);
    EXPECT_TRUE(gameAnalytics.events().empty());
}

// The log keeps earlier lines, so the check that the line is absent has to come before the call
// with showLogs on.
TEST_F(GameEventManagerTest, DeveloperLinesOnlyWithShowLogsAndSecondManagerGoes) {
    events->TreasureFound(3, TreasureID::Crown);
    EXPECT_FALSE(engine.log().Contains("Treasure Found (level, id) =>3 Crown"));
    events->showLogs = true;
    events->TreasureFound(3, TreasureID::Crown);
    EXPECT_TRUE(engine.log().Contains("Treasure Found (level, id) =>3 Crown"));

    // A Ref reads as false once its object is destroyed, whereas a plain pointer would be left
    // dangling. The step gives the second manager time to remove itself, and Instance must still
    // be the first.
    const Ref<GameEventManager> second(&engine.Spawn<GameEventManager>("Events 2"));
    engine.Step();
    EXPECT_EQ(GameEventManager::Instance.Get(), events);
    EXPECT_FALSE(second);
}

}  // namespace
