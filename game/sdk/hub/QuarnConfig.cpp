/*
 * Converts the settings to and from JSON through one table that pairs each key with a pointer to
 * the member it belongs to. ToJson and FromJson both walk this table, so a new row is enough to
 * have a member written and read. Members are optional, which keeps "not set" apart from an empty
 * text or a false flag.
 */
#include "game/sdk/hub/QuarnConfig.h"

namespace {

using Config = QuarnConfig;

// A row has exactly one of its two member pointers set. Both conversions test the text pointer and
// take the row for a flag when it is null.
QuarnConfigMember Text(const char* name, std::optional<std::string> Config::*member) {
    return {name, member, nullptr};
}
QuarnConfigMember Flag(const char* name, std::optional<bool> Config::*member) {
    return {name, nullptr, member};
}

}  // namespace

// Built on the first call and shared from then on. The count must match the number of rows, since
// both conversions visit all 31 elements; adding a setting means raising it here and in the
// table's own type. The row order is also the key order of the written JSON.
const std::array<QuarnConfigMember, 31>& QuarnConfigMembers() {
    static const std::array<QuarnConfigMember, 31> members = {
        Flag("quarnlytics_isEnabled", &Config::quarnlytics_isEnabled),
        Text("usercentrics_settingsId", &Config::usercentrics_settingsId),
        Flag("usercentrics_isGeoRuleset", &Config::usercentrics_isGeoRuleset),
        Text("adjust_appToken", &Config::adjust_appToken),
        Text("adjust_firstLaunchEventToken", &Config::adjust_firstLaunchEventToken),
        Text("appsflyer_devKey", &Config::appsflyer_devKey),
        Text("appsflyer_iosAppId", &Config::appsflyer_iosAppId),
        Text("ironsource_appKeyAndroid", &Config::ironsource_appKeyAndroid),
        Text("ironsource_appKeyIos", &Config::ironsource_appKeyIos),
        Flag("ironsource_enableAdmob", &Config::ironsource_enableAdmob),
        Text("ironsource_admobAppIdAndroid", &Config::ironsource_admobAppIdAndroid),
        Text("ironsource_admobAppIdIos", &Config::ironsource_admobAppIdIos),
        Text("firebase_googleServicesJson", &Config::firebase_googleServicesJson),
        Text("firebase_googleServicesPlist", &Config::firebase_googleServicesPlist),
        Text("gameanalytics_androidSecretKey", &Config::gameanalytics_androidSecretKey),
        Text("gameanalytics_androidGameKey", &Config::gameanalytics_androidGameKey),
        Text("gameanalytics_iosSecretKey", &Config::gameanalytics_iosSecretKey),
        Text("gameanalytics_iosGameKey", &Config::gameanalytics_iosGameKey),
        Text("maxsdk_adUnitIosRewarded", &Config::maxsdk_adUnitIosRewarded),
        Text("maxsdk_adUnitIosInterstitial", &Config::maxsdk_adUnitIosInterstitial),
        Text("maxsdk_adUnitIosBanner", &Config::maxsdk_adUnitIosBanner),
        Text("maxsdk_adUnitAndroidRewarded", &Config::maxsdk_adUnitAndroidRewarded),
        Text("maxsdk_adUnitAndroidInterstitial", &Config::maxsdk_adUnitAndroidInterstitial),
        Text("maxsdk_adUnitAndroidBanner", &Config::maxsdk_adUnitAndroidBanner),
        Text("maxsdk_applovinSdkKey", &Config::maxsdk_applovinSdkKey),
        Flag("maxsdk_enableAdmob", &Config::maxsdk_enableAdmob),
        Text("maxsdk_admobAppIdAndroid", &Config::maxsdk_admobAppIdAndroid),
        Text("maxsdk_admobAppIdIos", &Config::maxsdk_admobAppIdIos),
        Text("facebook_appName", &Config::facebook_appName),
        Text("facebook_clientToken", &Config::facebook_clientToken),
        Text("facebook_appId", &Config::facebook_appId),
    };
    return members;
}

// Unset members are treated by kind: a text is written as null, a flag is left out. A config with
// nothing set gives 27 null keys and none of the four flags. FromJson reads null and a missing key
// alike, so both come back unset.
nlohmann::ordered_json QuarnConfig::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const QuarnConfigMember& member : QuarnConfigMembers()) {
        if (member.text) {
            const auto& text = this->*member.text;
            object[member.name] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
        } else if (const auto& flag = this->*member.flag) {
            object[member.name] = *flag;
        }
    }
    return object;
}

// Missing keys are accepted and unknown ones ignored, but a value of the wrong type throws, and
// the caller then gets no partly filled config.
QuarnConfig QuarnConfig::FromJson(const nlohmann::json& object) {
    QuarnConfig config;
    // Needed because find on a JSON array or number just returns end(): without the check such
    // input would pass as a config with nothing set.
    if (!object.is_object()) throw nlohmann::json::type_error::create(302, "the settings are not an object", &object);
    for (const QuarnConfigMember& member : QuarnConfigMembers()) {
        const auto found = object.find(member.name);
        if (found == object.end() || found->is_null()) continue;
        if (member.text) {
            if (!found->is_string())
                throw nlohmann::json::type_error::create(302, std::string("\"") + member.name + "\" is not a text",
                                                         &*found);
            config.*member.text = found->get<std::string>();
        } else {
            // No conversion is tried: 1 or "true" throws, only true and false pass. The library's
            // get would also refuse them, but this message names the key.
            if (!found->is_boolean())
                throw nlohmann::json::type_error::create(302, std::string("\"") + member.name + "\" is not a flag",
                                                         &*found);
            config.*member.flag = found->get<bool>();
        }
    }
    return config;
}
