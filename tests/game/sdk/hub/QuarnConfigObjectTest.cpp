/*
 * Checks how the hub's settings travel between JSON text, the QuarnConfigObject asset and the
 * QuarnConfig record that carries a part of them. ApplyJson and LoadFile fill the asset,
 * ToQuarnConfig and FromQuarnConfig exchange the shared settings with the record, and Clear resets
 * some settings but not others. FullSettings supplies values that differ from the defaults, so a
 * setting that was dropped or wrongly kept shows up. The tests on bad input also check that the
 * log does not repeat the values it was given.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/sdk/SdkResources.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

namespace {

// Every setting given a value different from its default.
nlohmann::json FullSettings() {
    nlohmann::json object;
    for (const QuarnConfigMember& member : QuarnConfigMembers()) {
        if (member.text) {
            // The value contains the member's own name, so two text settings that got swapped
            // would not compare equal.
            object[member.name] = std::string("v-") + member.name;
        } else {
            object[member.name] = true;
        }
    }
    object["quarnlytics_gameId"] = "game-7";
    object["usercentrics_debugMode"] = true;
    object["adjust_debugMode"] = true;
    object["appsflyer_debugMode"] = true;
    // The one switch set to false here, because its default is true and true would not tell a kept
    // value from a default.
    object["appsflyer_getConversionData"] = false;
    return object;
}

TEST(QuarnConfigObject, DefaultsAreEmptyAndFalseExceptConversionDataAndTheWaits) {
    const QuarnConfigObject asset;
    EXPECT_EQ(asset.quarnlytics_gameId(), "");
    EXPECT_FALSE(asset.quarnlytics_isEnabled());
    EXPECT_FALSE(asset.maxsdk_enableAdmob());
    EXPECT_TRUE(asset.appsflyer_getConversionData());
    EXPECT_EQ(asset.quarnlytics_apiHost(), "");
    EXPECT_FLOAT_EQ(asset.quarnlytics_eventTimeout(), 10.0f);
    EXPECT_FLOAT_EQ(asset.usercentrics_consentTimeout(), 30.0f);
    EXPECT_FLOAT_EQ(asset.maxsdk_readyTimeout(), 10.0f);
    EXPECT_FLOAT_EQ(asset.firebase_dependencyTimeout(), 10.0f);
}

TEST(QuarnConfigObject, RoundTripThroughTheRecordRestoresTheSharedSettingsAndLeavesTheOthers) {
    QuarnConfigObject source;
    ASSERT_TRUE(source.ApplyJson(FullSettings(), "test"));
    const nlohmann::ordered_json text = source.ToQuarnConfig().ToJson();
    ASSERT_EQ(text.size(), 31u);
    // The order can be checked because ordered_json keeps insertion order, while plain
    // nlohmann::json sorts its keys.
    EXPECT_EQ(text.begin().key(), "quarnlytics_isEnabled");  // the record's order
    EXPECT_EQ(text["maxsdk_applovinSdkKey"], "v-maxsdk_applovinSdkKey");
    EXPECT_FALSE(text.contains("quarnlytics_gameId"));
    EXPECT_FALSE(text.contains("appsflyer_debugMode"));

    QuarnConfigObject target;
    // A value the record does not carry, set beforehand to show that FromQuarnConfig leaves it
    // alone.
    target.SetQuarnlyticsGameId("other-game");
    // Goes through dumped text and a fresh parse, so the values must survive as written JSON and
    // not just as objects in memory.
    target.FromQuarnConfig(QuarnConfig::FromJson(nlohmann::json::parse(text.dump())));
    EXPECT_EQ(target.ToQuarnConfig().ToJson(), text);
    EXPECT_EQ(target.quarnlytics_gameId(), "other-game");
    EXPECT_FALSE(target.usercentrics_debugMode());
    EXPECT_FALSE(target.adjust_debugMode());
    EXPECT_FALSE(target.appsflyer_debugMode());
    // The source had this switch at false. The target still has its default of true, so the
    // setting did not travel with the record.
    EXPECT_TRUE(target.appsflyer_getConversionData());
}

TEST(QuarnConfigObject, AbsentSwitchReadsFalseAndNullTextReadsEmpty) {
    QuarnConfigObject asset;
    ASSERT_TRUE(asset.ApplyJson(FullSettings(), "test"));
    nlohmann::json record = asset.ToQuarnConfig().ToJson();
    // Two kinds of nothing: a switch whose key is gone and a text whose key is present but null.
    // Both become an empty optional in the record, and the asset then takes false and the empty
    // text, replacing the true and "v-facebook_appId" it held.
    record.erase("maxsdk_enableAdmob");
    record["facebook_appId"] = nullptr;
    const QuarnConfig config = QuarnConfig::FromJson(record);
    EXPECT_FALSE(config.maxsdk_enableAdmob.has_value());
    EXPECT_FALSE(config.facebook_appId.has_value());
    asset.FromQuarnConfig(config);
    EXPECT_FALSE(asset.maxsdk_enableAdmob());
    EXPECT_EQ(asset.facebook_appId(), "");
    // Its key was left in the record, so a missing neighbour must not pull it down to false.
    EXPECT_TRUE(asset.ironsource_enableAdmob());

    // The two kinds are written differently when unset: a text appears as null, a switch is left
    // out altogether.
    EXPECT_TRUE(QuarnConfig{}.ToJson()["facebook_appId"].is_null());
    EXPECT_FALSE(QuarnConfig{}.ToJson().contains("maxsdk_enableAdmob"));
    // A value of the wrong type throws here, whereas ApplyJson reports it in the log and returns
    // false.
    EXPECT_THROW(QuarnConfig::FromJson(nlohmann::json{{"quarnlytics_isEnabled", "yes"}}), nlohmann::json::type_error);
}

TEST(QuarnConfigObject, ClearKeepsTheDebugSwitchesConversionWishAndDeployment) {
    QuarnConfigObject asset;
    nlohmann::json settings = FullSettings();
    settings["quarnlytics_apiHost"] = "api.test";
    ASSERT_TRUE(asset.ApplyJson(settings, "test"));
    asset.Clear();
    EXPECT_EQ(asset.quarnlytics_gameId(), "");
    EXPECT_FALSE(asset.quarnlytics_isEnabled());
    EXPECT_EQ(asset.facebook_clientToken(), "");
    EXPECT_TRUE(asset.usercentrics_debugMode());
    EXPECT_TRUE(asset.adjust_debugMode());
    EXPECT_TRUE(asset.appsflyer_debugMode());
    EXPECT_FALSE(asset.appsflyer_getConversionData());
    EXPECT_EQ(asset.quarnlytics_apiHost(), "api.test");
}

TEST(QuarnConfigObject, BadSettingsAreLoggedByNameWithoutTheirValues) {
    LogCapture log;
    QuarnConfigObject asset;
    // Mixes a wrong type, an unknown name and a wait below zero with two good settings. The result
    // is false as soon as something is refused, yet the good settings are still applied and the
    // refused ones keep their defaults.
    const nlohmann::json settings = {{"maxsdk_applovinSdkKey", 12345},
                                     {"facebook_clientToken", "secret-token"},
                                     {"gameanalytics_secret", "secret-typo"},
                                     {"maxsdk_readyTimeout", -1},
                                     {"quarnlytics_isEnabled", true}};
    EXPECT_FALSE(asset.ApplyJson(settings, "settings.json"));
    EXPECT_EQ(asset.facebook_clientToken(), "secret-token");
    EXPECT_TRUE(asset.quarnlytics_isEnabled());
    EXPECT_EQ(asset.maxsdk_applovinSdkKey(), "");
    EXPECT_FLOAT_EQ(asset.maxsdk_readyTimeout(), 10.0f);
    EXPECT_TRUE(log.Contains("\"maxsdk_applovinSdkKey\" is not a text"));
    EXPECT_TRUE(log.Contains("unknown setting \"gameanalytics_secret\""));
    EXPECT_FALSE(log.Contains("12345"));
    // The dash matters: both given values begin with "secret-", while the setting's name, which is
    // logged, contains "secret" without a dash.
    EXPECT_FALSE(log.Contains("secret-"));
}

TEST(QuarnConfigObject, TheContentAssetShipsWithTheBackEndOffAndNoHost) {
    LogCapture log;
    const auto asset =
        QuarnConfigObject::LoadFile((SdkResources::DefaultDirectory() / QuarnConfigObject::assetFileName).string());
    ASSERT_NE(asset, nullptr);
    // Counts warnings as well as errors, so an unknown or mistyped setting in the shipped file
    // fails here too.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
    EXPECT_FALSE(asset->quarnlytics_isEnabled());
    EXPECT_EQ(asset->quarnlytics_apiHost(), "");
    EXPECT_EQ(asset->quarnlytics_eventsHost(), "");
}

TEST(QuarnConfigObject, AFileThatIsNotJsonGivesNoAssetAndNoTextOfIt) {
    TempFolder folder("digsite-quarnconfig");
    const auto path = folder / "broken.json";
    // The key has no quotes, which makes the text invalid JSON. The temporary stream closes at the
    // end of the statement, so the text is on disk before LoadFile reads it.
    std::ofstream(path) << "{\"maxsdk_applovinSdkKey\": secret-key}";
    LogCapture log;
    EXPECT_EQ(QuarnConfigObject::LoadFile(path.string()), nullptr);
    EXPECT_TRUE(log.Contains("not JSON"));
    // nlohmann's own parse messages quote the last text read, so passing such a message on to the
    // log would fail here.
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
