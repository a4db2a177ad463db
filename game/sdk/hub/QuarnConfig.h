#pragma once
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The hub's shared settings as a plain JSON record, for the build's tooling to exchange them as text.
// Each member's JSON name is the property's own name ("quarnlytics_isEnabled", "maxsdk_applovinSdkKey").
// Texts may be null; the four switches may be absent. Nothing at run time converts.
struct QuarnConfig {
    std::optional<bool> quarnlytics_isEnabled;
    std::optional<std::string> usercentrics_settingsId;
    std::optional<bool> usercentrics_isGeoRuleset;
    std::optional<std::string> adjust_appToken;
    std::optional<std::string> adjust_firstLaunchEventToken;
    std::optional<std::string> appsflyer_devKey;
    std::optional<std::string> appsflyer_iosAppId;
    std::optional<std::string> ironsource_appKeyAndroid;
    std::optional<std::string> ironsource_appKeyIos;
    std::optional<bool> ironsource_enableAdmob;
    std::optional<std::string> ironsource_admobAppIdAndroid;
    std::optional<std::string> ironsource_admobAppIdIos;
    std::optional<std::string> firebase_googleServicesJson;
    std::optional<std::string> firebase_googleServicesPlist;
    std::optional<std::string> gameanalytics_androidSecretKey;
    std::optional<std::string> gameanalytics_androidGameKey;
    std::optional<std::string> gameanalytics_iosSecretKey;
    std::optional<std::string> gameanalytics_iosGameKey;
    std::optional<std::string> maxsdk_adUnitIosRewarded;
    std::optional<std::string> maxsdk_adUnitIosInterstitial;
    std::optional<std::string> maxsdk_adUnitIosBanner;
    std::optional<std::string> maxsdk_adUnitAndroidRewarded;
    std::optional<std::string> maxsdk_adUnitAndroidInterstitial;
    std::optional<std::string> maxsdk_adUnitAndroidBanner;
    std::optional<std::string> maxsdk_applovinSdkKey;
    std::optional<bool> maxsdk_enableAdmob;
    std::optional<std::string> maxsdk_admobAppIdAndroid;
    std::optional<std::string> maxsdk_admobAppIdIos;
    std::optional<std::string> facebook_appName;
    std::optional<std::string> facebook_clientToken;
    std::optional<std::string> facebook_appId;

    // Every member in the order above: texts as strings or null, switches only when present.
    nlohmann::ordered_json ToJson() const;
    // Members the object lacks (or holds as null) stay absent. A member of the wrong kind throws
    // nlohmann::json::type_error naming it, so the tooling sees which one is wrong.
    static QuarnConfig FromJson(const nlohmann::json& object);
};

// One of the 31 members, by its name: a text or a switch.
struct QuarnConfigMember {
    const char* name;
    std::optional<std::string> QuarnConfig::*text = nullptr;
    std::optional<bool> QuarnConfig::*flag = nullptr;
};

// The members in the record's order, for code that walks them all.
const std::array<QuarnConfigMember, 31>& QuarnConfigMembers();
