#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/hub/IQuarnThirdPartySdk.h"
#include "platform/engine/Routine.h"

class QuarnConfigObject;

// A map from text to value in the order its entries were added, as the hub's analytics calls carry
// it. Values: std::string or const char* (text), float, double, int, std::int64_t, bool, a nested
// QuarnDictionary, or a parsed nlohmann::json value; an empty std::any is a missing value.
using QuarnDictionary = std::vector<std::pair<std::string, std::any>>;

using QuarnCallback = std::function<void()>;
using QuarnFailCallback = std::function<void(const std::string& error)>;
// The load-check and show operations of the ad-mediation provider.
using QuarnAdOperation = std::function<void(QuarnCallback onSuccess, QuarnFailCallback onFail)>;

// One paid advertisement impression as the ad-mediation providers report it to the back end. The last
// four members are the ad-mediation SDK's own (its waterfall); the other network leaves them empty.
struct QuarnAdRevenue {
    std::string platform;
    std::string adType;
    std::string adUnitId;
    std::string placement;
    double revenue = 0.0;
    std::string precision;
    std::string network;
    std::string networkPlacement;
    std::string dspName;
    std::string creativeId;
    std::string waterfallName;
    std::string testName;
    std::int64_t latency = 0;  // milliseconds
    std::vector<std::pair<std::string, std::int64_t>> latencyNetwork;  // network name -> milliseconds
};

// An attribution of the second attribution service, as its SDK reports it.
struct QuarnAdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
    std::string costType;
    double costAmount = 0.0;
    std::string costCurrency;
    std::string fbInstallReferrer;
};

// The hub's registry of providers: each entry empty until a provider fills it when it is created, the
// lists empty until one joins. The hub's stages and public operations call what it holds, in
// registration order, and skip what is missing. One per run (an engine service): it lives until the
// Engine goes and is never cleared before.
struct QuarnRegistry {
    using InitOperation = std::function<void(const QuarnInitializationArguments&)>;
    using InitWait = std::function<Routine(QuarnInitializationArguments)>;

    std::shared_ptr<const ::QuarnConfigObject> QuarnConfigObject;  // the hub settings asset

    std::function<Routine(Ref<Transform> quarnTransform)> FuncPrivacyGdprPopup;
    std::function<Routine(Ref<Transform> quarnTransform)> FuncPrivacyAttPopup;  // nobody fills it
    std::function<bool(const std::string& templateIdOrName)> FuncPrivacyGetConsentByDpsTemplateIdOrName;
    std::function<std::string()> FuncPrivacyGetUserId;
    std::function<bool()> FuncPrivacyGetCcpaFlag;
    std::function<bool()> FuncPrivacyGetCoppaFlag;
    std::function<bool()> FuncPrivacyGetAttFlag;

    InitOperation ActionAttributionInit;
    std::function<void(const std::string& network, double revenue, const std::string& currency)>
        ActionAttributionAdRevenueEventIronSource;
    std::function<void(const std::string& network, double revenue, const std::string& currency)>
        ActionAttributionAdRevenueEventMaxSdk;

    std::vector<InitOperation> ActionsSocialsInit;

    InitOperation ActionMediationInit;  // nobody fills it
    InitWait ActionMediationInitAsync;
    std::function<void()> ActionMediationShowBanner;
    std::function<void()> ActionMediationDestroyBanner;
    QuarnAdOperation ActionMediationHasInterstitial;
    QuarnAdOperation ActionMediationShowInterstitial;
    QuarnAdOperation ActionMediationHasRewarded;
    QuarnAdOperation ActionMediationShowRewarded;

    std::vector<InitOperation> ActionsAnalyticsInit;
    std::vector<InitWait> ActionsAnalyticsInitAsync;
    std::vector<std::function<void(int level)>> ActionsAnalyticsLevelStart;
    std::vector<std::function<void(int level)>> ActionsAnalyticsLevelComplete;
    std::vector<std::function<void(int level)>> ActionsAnalyticsLevelFail;
    std::vector<std::function<void(const std::string& key, float value)>> ActionsAnalyticsCustomEvent;
    std::vector<std::function<void(const std::string& key, const QuarnDictionary& parameters)>>
        ActionsAnalyticsCustomEventDictionary;

    std::function<Routine()> FunctionRemoteConfigsRefresh;
    std::function<std::any(const std::string& key, const std::any& defaultValue)> FunctionRemoteConfigsGet;

    // The back end's entries, called by the other providers.
    struct QuarnlyticsEntries {
        std::function<void(const QuarnAdRevenue&)> ActionQuarnlyticsOnAdRevenueEarnedIronsource;
        std::function<void(const QuarnAdRevenue&)> ActionQuarnlyticsOnAdRevenueEarnedMax;
        std::function<void(const QuarnAdjustAttribution&)> ActionQuarnlyticsOnAttributionChangedAdjust;
        std::function<void(const std::string& key, const std::string& value, const std::string& type)>
            ActionQuarnlyticsOnAttributionChangedAppsflyer;
    } Quarnlytics;
};
