#include "platform/vendors/RemoteValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"

namespace {

TEST(RemoteValues, TextsReadAsNumbersOnlyWhenWhollyDecimal) {
    struct Case {
        const char* text;
        double number;  // -99: the default
    };
    // The default is -99 and not 0, because "0" is a valid text here and a failed conversion has
    // to look different from it.
    const Case cases[] = {{"25", 25.0},   {"-1.5", -1.5}, {"2e3", 2000.0}, {"0", 0.0},
                          {"", -99.0},    {" 25", -99.0}, {"25 ", -99.0},  {"25%", -99.0},
                          {"nan", -99.0}, {"inf", -99.0}, {"0x10", -99.0}, {"+5", -99.0}};
    CloudRemoteConfigStandIn values;
    for (const Case& c : cases) {
        // The same key is set again in each round, so a later value must replace the earlier one.
        values.SetValue("key", c.text);
        EXPECT_DOUBLE_EQ(values.GetNumber("key", -99.0), c.number) << "\"" << c.text << "\"";
    }
    // Without a default of the caller's own, a missing key reads as 0.
    EXPECT_DOUBLE_EQ(values.GetNumber("absent"), 0.0);
}

TEST(RemoteValues, TextsReadAsFlagsOnlyWhenTheySayYesOrNo) {
    struct Case {
        const char* text;
        int flag;  // -1: the default
    };
    const Case cases[] = {{"true", 1},  {"TRUE", 1}, {"True", 1}, {"1", 1}, {"false", 0},
                          {"FALSE", 0}, {"0", 0},    {"yes", -1}, {"", -1}, {" true", -1}};
    AppAnalyticsRemoteConfigStandIn values;
    for (const Case& c : cases) {
        values.SetValue("key", c.text);
        // Both fallbacks are needed to tell "returns the default" from "returns false": "yes" must
        // give false and then true, while "1" gives true both times.
        for (const bool fallback : {false, true}) {
            const bool expected = c.flag < 0 ? fallback : c.flag == 1;
            EXPECT_EQ(values.GetFlag("key", fallback), expected) << "\"" << c.text << "\"";
        }
    }
}

TEST(RemoteValues, KeysCanBeSetRemovedAndCleared) {
    GameAnalyticsRemoteConfigStandIn values;
    values.SetValue("upgradegroup", "B");
    values.SetValue("other", "x");
    EXPECT_TRUE(values.HasKey("upgradegroup"));
    EXPECT_EQ(values.GetString("upgradegroup", "A"), "B");
    values.RemoveValue("upgradegroup");
    EXPECT_FALSE(values.HasKey("upgradegroup"));
    EXPECT_EQ(values.GetString("upgradegroup", "A"), "A");
    values.ClearValues();
    EXPECT_FALSE(values.HasKey("other"));
}

TEST(RemoteValues, AStandInThatGoesStopsBeingCurrent) {
    auto cloud = std::make_unique<CloudRemoteConfigStandIn>();
    auto gameAnalytics = std::make_unique<GameAnalyticsRemoteConfigStandIn>();
    auto appAnalytics = std::make_unique<AppAnalyticsRemoteConfigStandIn>();
    ICloudRemoteConfig::SetCurrent(cloud.get());
    IGameAnalyticsRemoteConfig::SetCurrent(gameAnalytics.get());
    IAppAnalyticsRemoteConfig::SetCurrent(appAnalytics.get());
    EXPECT_EQ(ICloudRemoteConfig::Current(), cloud.get());

    // Neither of these two was made current, so the end of goesFirst must not clear the
    // registration of another object of the same type.
    AppAnalyticsRemoteConfigStandIn notCurrent;
    { AppAnalyticsRemoteConfigStandIn goesFirst; }
    EXPECT_EQ(IAppAnalyticsRemoteConfig::Current(), appAnalytics.get());

    // Current() hands out a plain pointer. Were it not cleared when its object is destroyed, it
    // would dangle after these resets.
    cloud.reset();
    gameAnalytics.reset();
    appAnalytics.reset();
    EXPECT_EQ(ICloudRemoteConfig::Current(), nullptr);
    EXPECT_EQ(IGameAnalyticsRemoteConfig::Current(), nullptr);
    EXPECT_EQ(IAppAnalyticsRemoteConfig::Current(), nullptr);
}

TEST(RemoteValues, StandInsStartWithNothingToOffer) {
    const CloudRemoteConfigStandIn cloud;
    const GameAnalyticsRemoteConfigStandIn gameAnalytics;
    const AppAnalyticsRemoteConfigStandIn appAnalytics;
    EXPECT_EQ(cloud.GetOrigin(), CloudConfigOrigin::Default);
    EXPECT_FALSE(gameAnalytics.IsRemoteConfigsReady());
    EXPECT_EQ(appAnalytics.GetLastFetchStatus(), RemoteFetchStatus::NoFetchYet);
}

}  // namespace
