#pragma once
#include <exception>
#include <string>

// The legacy SDK's settings as read from the "QuarnSdkData" JSON text: one object whose keys are these
// field names. A missing key reads as false or empty; keys that are not fields are ignored.
struct QuarnSdkConfig {
    bool max_debugViewEnabled = false;         // show the SDK's debug view after start-up
    bool max_testModeEnabled = false;          // open the mediation SDK's debugger once it is initialised
    std::string max_appLovinSdkKey;            // the mediation SDK's key (secret)
    std::string adjust_appToken;               // the attribution SDK's app token (secret)
    bool adjust_testModeEnabled = false;       // attribution sandbox environment and debug log level
    std::string adjust_eventFirstLaunchToken;  // the once-per-install event; empty: no event
    std::string ios_ratingUri;                 // not used on this platform
    std::string ios_appleId;                   // not used on this platform
    std::string ios_attDescription;            // not used on this platform
    std::string max_adUnitIosBanner;           // not used on this platform
    std::string max_adUnitIosInterstitial;     // not used on this platform
    std::string max_adUnitIosRewarded;         // not used on this platform
    std::string android_ratingUri;             // store rating address; "$0" becomes the package id
    std::string max_adUnitAndroidBanner;
    std::string max_adUnitAndroidInterstitial;
    std::string max_adUnitAndroidRewarded;

    // Reads the text; throws std::exception on text that is not one JSON object or a field of the wrong
    // kind (a bool that is not true or false, a text that is not a string).
    static QuarnSdkConfig FromJsonText(const std::string& text);

    // The reader's message of a failed read, without any piece of the text itself (a settings text holds
    // keys and tokens, so a message quoting it must not reach a log).
    static std::string ErrorText(const std::exception& error);
};
