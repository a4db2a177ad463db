#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/sdk/hub/QuarnConfig.h"

// The hub's settings asset: the back end's game id and switch, and the keys, ids and switches of every
// service the hub's providers drive, plus where this deployment's back end lives and how long the
// start-up waits on each service. Authored with the build (content/sdk/QuarnConfigObject.json holds
// placeholders only); the real keys come from the hub section of the SDK settings file outside the
// repository. Each field is read through the property of the same name without the underscore.
//
// Keys, tokens, secret keys and the configuration files' texts are never written to a log: a setting
// that cannot be read is logged by its name alone.
class QuarnConfigObject {
public:
    // The file name of the asset in the content folder.
    static constexpr const char* assetFileName = "QuarnConfigObject.json";

    // [SECTION] Properties
    const std::string& quarnlytics_gameId() const { return _quarnlytics_gameId; }
    bool quarnlytics_isEnabled() const { return _quarnlytics_isEnabled; }
    const std::string& usercentrics_settingsId() const { return _usercentrics_settingsId; }
    bool usercentrics_isGeoRuleset() const { return _usercentrics_isGeoRuleset; }
    bool usercentrics_debugMode() const { return _usercentrics_debugMode; }
    const std::string& adjust_appToken() const { return _adjust_appToken; }
    const std::string& adjust_firstLaunchEventToken() const { return _adjust_firstLaunchEventToken; }
    bool adjust_debugMode() const { return _adjust_debugMode; }
    const std::string& appsflyer_devKey() const { return _appsflyer_devKey; }
    const std::string& appsflyer_iosAppId() const { return _appsflyer_iosAppId; }
    bool appsflyer_getConversionData() const { return _appsflyer_getConversionData; }
    bool appsflyer_debugMode() const { return _appsflyer_debugMode; }
    const std::string& ironsource_appKeyAndroid() const { return _ironsource_appKeyAndroid; }
    const std::string& ironsource_appKeyIos() const { return _ironsource_appKeyIos; }
    bool ironsource_enableAdmob() const { return _ironsource_enableAdmob; }
    const std::string& ironsource_admobAppIdAndroid() const { return _ironsource_admobAppIdAndroid; }
    const std::string& ironsource_admobAppIdIos() const { return _ironsource_admobAppIdIos; }
    const std::string& firebase_googleServicesJson() const { return _firebase_googleServicesJson; }
    const std::string& firebase_googleServicesPlist() const { return _firebase_googleServicesPlist; }
    const std::string& gameanalytics_androidSecretKey() const { return _gameanalytics_androidSecretKey; }
    const std::string& gameanalytics_androidGameKey() const { return _gameanalytics_androidGameKey; }
    const std::string& gameanalytics_iosSecretKey() const { return _gameanalytics_iosSecretKey; }
    const std::string& gameanalytics_iosGameKey() const { return _gameanalytics_iosGameKey; }
    const std::string& maxsdk_adUnitIosRewarded() const { return _maxsdk_adUnitIosRewarded; }
    const std::string& maxsdk_adUnitIosInterstitial() const { return _maxsdk_adUnitIosInterstitial; }
    const std::string& maxsdk_adUnitIosBanner() const { return _maxsdk_adUnitIosBanner; }
    const std::string& maxsdk_adUnitAndroidRewarded() const { return _maxsdk_adUnitAndroidRewarded; }
    const std::string& maxsdk_adUnitAndroidInterstitial() const { return _maxsdk_adUnitAndroidInterstitial; }
    const std::string& maxsdk_adUnitAndroidBanner() const { return _maxsdk_adUnitAndroidBanner; }
    const std::string& maxsdk_applovinSdkKey() const { return _maxsdk_applovinSdkKey; }
    bool maxsdk_enableAdmob() const { return _maxsdk_enableAdmob; }
    const std::string& maxsdk_admobAppIdAndroid() const { return _maxsdk_admobAppIdAndroid; }
    const std::string& maxsdk_admobAppIdIos() const { return _maxsdk_admobAppIdIos; }
    const std::string& facebook_appName() const { return _facebook_appName; }
    const std::string& facebook_clientToken() const { return _facebook_clientToken; }
    const std::string& facebook_appId() const { return _facebook_appId; }

    // Deployment: the back end's API and events hosts ("host" or "host:port"; port 8443 when none is
    // given; empty: no back end), the certificate authority file that signs their certificates (empty:
    // the system's authorities), and the time-out of the two routes that have none of their own.
    const std::string& quarnlytics_apiHost() const { return _quarnlytics_apiHost; }
    const std::string& quarnlytics_eventsHost() const { return _quarnlytics_eventsHost; }
    const std::string& quarnlytics_caFile() const { return _quarnlytics_caFile; }
    float quarnlytics_eventTimeout() const { return _quarnlytics_eventTimeout; }
    // The start-up's bounded waits, in seconds: the consent answers, the ad-mediation SDK's ready report
    // and the app-analytics dependency check. When one runs out its stage goes on (with a warning).
    float usercentrics_consentTimeout() const { return _usercentrics_consentTimeout; }
    float maxsdk_readyTimeout() const { return _maxsdk_readyTimeout; }
    float firebase_dependencyTimeout() const { return _firebase_dependencyTimeout; }

    // [SECTION] Operations
    // A new record with the 31 shared settings; every switch present.
    QuarnConfig ToQuarnConfig() const;
    // Copies the 31 shared settings; an absent switch reads as false and a null text as empty.
    void FromQuarnConfig(const QuarnConfig& quarnConfig);
    // The game id and the 31 shared settings to empty or false; the three debug switches, the wish for
    // conversion reports and the deployment settings keep their values.
    void Clear();
    void SetQuarnlyticsGameId(const std::string& quarn_gameId) { _quarnlytics_gameId = quarn_gameId; }

    // Sets every setting the JSON object names (property names as members). A member of the wrong kind
    // or an unknown one is logged by its name and passed over; the rest still apply. False when
    // something was passed over or object is not an object.
    bool ApplyJson(const nlohmann::json& object, const std::string& source);
    // The asset from a file of the content folder; nullptr (logged) when it cannot be read as JSON.
    static std::shared_ptr<QuarnConfigObject> LoadFile(const std::string& path);

private:
    friend struct QuarnConfigObjectFields;

    std::string _quarnlytics_gameId;
    bool _quarnlytics_isEnabled = false;
    std::string _usercentrics_settingsId;
    bool _usercentrics_isGeoRuleset = false;
    bool _usercentrics_debugMode = false;
    std::string _adjust_appToken;
    std::string _adjust_firstLaunchEventToken;
    bool _adjust_debugMode = false;
    std::string _appsflyer_devKey;
    std::string _appsflyer_iosAppId;
    bool _appsflyer_getConversionData = true;
    bool _appsflyer_debugMode = false;
    std::string _ironsource_appKeyAndroid;
    std::string _ironsource_appKeyIos;
    bool _ironsource_enableAdmob = false;
    std::string _ironsource_admobAppIdAndroid;
    std::string _ironsource_admobAppIdIos;
    std::string _firebase_googleServicesJson;
    std::string _firebase_googleServicesPlist;
    std::string _gameanalytics_androidSecretKey;
    std::string _gameanalytics_androidGameKey;
    std::string _gameanalytics_iosSecretKey;
    std::string _gameanalytics_iosGameKey;
    std::string _maxsdk_adUnitIosRewarded;
    std::string _maxsdk_adUnitIosInterstitial;
    std::string _maxsdk_adUnitIosBanner;
    std::string _maxsdk_adUnitAndroidRewarded;
    std::string _maxsdk_adUnitAndroidInterstitial;
    std::string _maxsdk_adUnitAndroidBanner;
    std::string _maxsdk_applovinSdkKey;
    bool _maxsdk_enableAdmob = false;
    std::string _maxsdk_admobAppIdAndroid;
    std::string _maxsdk_admobAppIdIos;
    std::string _facebook_appName;
    std::string _facebook_clientToken;
    std::string _facebook_appId;

    std::string _quarnlytics_apiHost;
    std::string _quarnlytics_eventsHost;
    std::string _quarnlytics_caFile;
    float _quarnlytics_eventTimeout = 10.0f;
    float _usercentrics_consentTimeout = 30.0f;
    float _maxsdk_readyTimeout = 10.0f;
    float _firebase_dependencyTimeout = 10.0f;
};
