/*
 * Loads the SDK's settings from a text resource into the static fields and resets them. A load
 * reads into a local QuarnSdkConfig first and copies it over in one go, so a failure on the way
 * leaves the fields untouched. Load and reset share that copy, which keeps them covering the same
 * fields.
 */
#include "game/sdk/legacy/QuarnSdkData.h"

#include <memory>
#include <vector>

#include "game/sdk/legacy/QuarnSdkConfig.h"
#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/Resources.h"

namespace {

// A field added to QuarnSdkConfig needs a line here as well as in FromJsonText, or its value never
// reaches the static fields.
void Apply(const QuarnSdkConfig& config) {
    QuarnSdkData::max_debugViewEnabled = config.max_debugViewEnabled;
    QuarnSdkData::max_testModeEnabled = config.max_testModeEnabled;
    QuarnSdkData::max_appLovinSdkKey = config.max_appLovinSdkKey;
    QuarnSdkData::adjust_appToken = config.adjust_appToken;
    QuarnSdkData::adjust_testModeEnabled = config.adjust_testModeEnabled;
    QuarnSdkData::adjust_eventFirstLaunchToken = config.adjust_eventFirstLaunchToken;
    QuarnSdkData::ios_ratingUri = config.ios_ratingUri;
    QuarnSdkData::ios_appleId = config.ios_appleId;
    QuarnSdkData::ios_attDescription = config.ios_attDescription;
    QuarnSdkData::max_adUnitIosBanner = config.max_adUnitIosBanner;
    QuarnSdkData::max_adUnitIosInterstitial = config.max_adUnitIosInterstitial;
    QuarnSdkData::max_adUnitIosRewarded = config.max_adUnitIosRewarded;
    QuarnSdkData::android_ratingUri = config.android_ratingUri;
    QuarnSdkData::max_adUnitAndroidBanner = config.max_adUnitAndroidBanner;
    QuarnSdkData::max_adUnitAndroidInterstitial = config.max_adUnitAndroidInterstitial;
    QuarnSdkData::max_adUnitAndroidRewarded = config.max_adUnitAndroidRewarded;
}

}  // namespace

bool QuarnSdkData::RefreshQuarnSdkData() {
    const std::vector<std::shared_ptr<TextAsset>> found = Resources::LoadAll<TextAsset>(resourceName);
    if (found.empty()) {
        QuarnSdkLogger::Log(
            "QuarnSdkData.RefreshQuarnSdkData no \"QuarnSdkData\" resource; the settings stay "
            "as they were",
            true);
        return false;
    }
    // Further resources of the same name are ignored. The reference stays valid because the vector
    // holds the shared pointer until the return.
    const TextAsset& resource = *found.front();
    QuarnSdkConfig config;
    try {
        config = QuarnSdkConfig::FromJsonText(resource.text());
    } catch (const std::exception& error) {
        QuarnSdkLogger::LogError("QuarnSdkData.RefreshQuarnSdkData " + resource.origin() +
                                 " cannot be read: " + QuarnSdkConfig::ErrorText(error) +
                                 "; the settings stay as they were");
        return false;
    }
    // Reached only after the whole text was read, so values of two texts never mix: a key that the
    // new text lacks goes back to false or empty.
    Apply(config);
    QuarnSdkLogger::Log("QuarnSdkData.RefreshQuarnSdkData loaded " + resource.origin());
    return true;
}

void QuarnSdkData::Clear() {
    Apply(QuarnSdkConfig{});
}
