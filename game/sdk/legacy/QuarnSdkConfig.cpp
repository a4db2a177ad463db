/*
 * Turns the settings text into a filled QuarnSdkConfig, and turns the exception of a failed read
 * into a message fit for a log. The struct is local until the last field is read, so a throw half
 * way leaves the caller nothing partial. QuarnSdkData reads with the first method and passes what
 * it catches to the second.
 */
#include "game/sdk/legacy/QuarnSdkConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

QuarnSdkConfig QuarnSdkConfig::FromJsonText(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text);
    // An array or a bare number is valid JSON too, so parse accepts it; this gives such text a
    // plain message.
    if (!root.is_object()) throw std::runtime_error("the text is not one JSON object");
    QuarnSdkConfig config;
    // The default stands in for an absent key only: a key present with null or another type makes
    // value() throw, here and below.
    config.max_debugViewEnabled = root.value("max_debugViewEnabled", false);
    config.max_testModeEnabled = root.value("max_testModeEnabled", false);
    config.max_appLovinSdkKey = root.value("max_appLovinSdkKey", std::string());
    config.adjust_appToken = root.value("adjust_appToken", std::string());
    config.adjust_testModeEnabled = root.value("adjust_testModeEnabled", false);
    config.adjust_eventFirstLaunchToken = root.value("adjust_eventFirstLaunchToken", std::string());
    config.ios_ratingUri = root.value("ios_ratingUri", std::string());
    config.ios_appleId = root.value("ios_appleId", std::string());
    config.ios_attDescription = root.value("ios_attDescription", std::string());
    config.max_adUnitIosBanner = root.value("max_adUnitIosBanner", std::string());
    config.max_adUnitIosInterstitial = root.value("max_adUnitIosInterstitial", std::string());
    config.max_adUnitIosRewarded = root.value("max_adUnitIosRewarded", std::string());
    config.android_ratingUri = root.value("android_ratingUri", std::string());
    config.max_adUnitAndroidBanner = root.value("max_adUnitAndroidBanner", std::string());
    config.max_adUnitAndroidInterstitial = root.value("max_adUnitAndroidInterstitial", std::string());
    config.max_adUnitAndroidRewarded = root.value("max_adUnitAndroidRewarded", std::string());
    return config;
}

std::string QuarnSdkConfig::ErrorText(const std::exception& error) {
    std::string text = error.what();
    // The JSON reader quotes the last token it read; in a settings text that may be part of a key.
    if (dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        // The cut runs to the end of the message, so the position and the cause before the quoted
        // token remain and the token goes.
        const std::size_t quote = text.find("; last read: '");
        if (quote != std::string::npos) text.erase(quote);
    }
    return text;
}
