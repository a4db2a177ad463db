#pragma once
#include <string>

// The legacy SDK's settings for the rest of the SDK: the sixteen values of QuarnSdkConfig, false or
// empty until the first successful load. Main thread only.
class QuarnSdkData {
public:
    QuarnSdkData() = delete;

    static constexpr const char* resourceName = "QuarnSdkData";

    static inline bool max_debugViewEnabled = false;
    static inline bool max_testModeEnabled = false;
    static inline std::string max_appLovinSdkKey;
    static inline std::string adjust_appToken;
    static inline bool adjust_testModeEnabled = false;
    static inline std::string adjust_eventFirstLaunchToken;
    static inline std::string ios_ratingUri;
    static inline std::string ios_appleId;
    static inline std::string ios_attDescription;
    static inline std::string max_adUnitIosBanner;
    static inline std::string max_adUnitIosInterstitial;
    static inline std::string max_adUnitIosRewarded;
    static inline std::string android_ratingUri;
    static inline std::string max_adUnitAndroidBanner;
    static inline std::string max_adUnitAndroidInterstitial;
    static inline std::string max_adUnitAndroidRewarded;

    // (Re)loads all sixteen values from the first text resource named "QuarnSdkData" (Resources). No
    // resource, one that cannot be read, or text that cannot be read as the settings: an error line
    // naming the resource and the reader's message (never the text), the values stay as they were, and
    // false. Every value is replaced otherwise, with false or empty ones too.
    static bool RefreshQuarnSdkData();
    // Back to false and empty, as before the first load.
    static void Clear();
};
