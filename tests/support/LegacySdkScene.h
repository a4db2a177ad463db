#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/sdk/legacy/QuarnSdk.h"
#include "game/sdk/legacy/QuarnSdkBase.h"
#include "game/sdk/legacy/QuarnSdkData.h"
#include "game/sdk/legacy/QuarnSdkFirebaseManager.h"
#include "game/sdk/legacy/QuarnSdkFixedConsent.h"
#include "game/sdk/legacy/QuarnSdkInitializer.h"
#include "game/sdk/legacy/QuarnSdkLogAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/attribution/AttributionStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "platform/vendors/storerating/StoreRatingOpenerStandIn.h"
#include "support/TestEngine.h"

// The legacy SDK on a test engine: the vendor stand-ins current (writing no file), a "QuarnSdkData" text,
// and a start-up scene (build index 0) with the facade and, when asked, the start-up object and the
// app-analytics manager; scenes 1 and 2 are empty. Step the engine to run the start-up.
class LegacySdkScene {
public:
    static constexpr const char* settings = R"({
        "max_appLovinSdkKey": "test-mediation-key", "adjust_appToken": "test-app-token",
        "adjust_eventFirstLaunchToken": "test-first-launch", "android_ratingUri": "market://details?id=$0",
        "max_adUnitAndroidBanner": "banner-unit", "max_adUnitAndroidInterstitial": "interstitial-unit",
        "max_adUnitAndroidRewarded": "rewarded-unit"})";

    explicit LegacySdkScene(std::string settingsText = settings) {
        for (StandInCallLog* log : {&mediation.log, &attribution.log, &advertisingId.log, &rating.log})
            log->writeToFile = false;
        gameAnalytics.writeToFile = false;
        appAnalytics.writeToFile = false;
        IAdMediation::SetCurrent(&mediation);
        IAttribution::SetCurrent(&attribution);
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        IAdvertisingId::SetCurrent(&advertisingId);
        IStoreRatingOpener::SetCurrent(&rating);
        QuarnSdkConsentSource::SetCurrent(&consent);
        QuarnSdkData::Clear();
        Resources::Add(QuarnSdkLogger::QuarnSdkLogName, std::make_shared<QuarnSdkLogAsset>());
        Resources::Add(QuarnSdkData::resourceName,
                       TextAsset::FromText("test settings", std::move(settingsText)));
    }

    // Loads build index 0 and runs its first frame. With startSdk the start-up object starts the SDK.
    void Boot(bool startSdk = true, bool firebaseManager = false, std::function<void()> scene1 = {}) {
        SceneManager::RegisterScene(0, "Start", [startSdk, firebaseManager] {
            GameObject& facade = GameObject::Create("QuarnSdk");
            facade.AddComponent<QuarnSdk>();
            if (firebaseManager)
                GameObject::Create("QuarnSdkFirebaseManager").AddComponent<QuarnSdkFirebaseManager>();
            if (!startSdk) return;
            auto& initializer = GameObject::Create("QuarnSdkInitializer").AddComponent<QuarnSdkInitializer>();
            initializer.quarnSdk = facade;
        });
        SceneManager::RegisterScene(1, "Loading", std::move(scene1));
        SceneManager::RegisterScene(2, "Game", [] {});
        SceneManager::LoadScene(0);
        engine.Step();
    }

    // Boots and steps until the SDK reports itself started and its first advertisements had time to load.
    void BootStarted() {
        Boot();
        for (int frame = 0; frame < 120 && !QuarnSdkBase::Instance().IsInitialized(); ++frame) engine.Step();
        engine.Step(2);
    }

    // Made first so they outlive every object of the engine.
    AdMediationStandIn mediation;
    AttributionStandIn attribution;
    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    AdvertisingIdStandIn advertisingId;
    StoreRatingOpenerStandIn rating;
    QuarnSdkFixedConsent consent;
    TestEngine engine;
};
