#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"

class AdMediationStandIn;
class AdvertisingIdStandIn;
class AppAnalyticsRemoteConfigStandIn;
class AppAnalyticsStandIn;
class AttributionStandIn;
class CloudRemoteConfigStandIn;
class ConsentStandIn;
class SocialStandIn;
class GameAnalyticsRemoteConfigStandIn;
class GameAnalyticsStandIn;
class QuarnSdkFixedConsent;
class StoreRatingOpenerStandIn;
class StoreReviewStandIn;

// Owns the vendor stand-ins of a run and makes them the current services while it lives. Kept across
// scene loads; the first scene that needs them makes it (Ensure), later ones find it.
class VendorStandIns final : public Behaviour {
public:
    // Name of the optional settings file in the data folder that scripts the stand-ins.
    static constexpr const char* settingsFileName = "standin_settings.json";

    VendorStandIns();
    ~VendorStandIns() override;

    // The live holder; made (persistent, scripted from the settings file when one exists) if none is.
    static VendorStandIns& Ensure();

    // Set by a host that shows the game to a person (the window) before the first scene: the consent
    // dialog is then a panel the player answers, and a user the store knows nothing of is a new one.
    // Headless the dialog answers itself and the user is, unless the settings file says otherwise, a
    // returning one who consented, so a run never waits on a person.
    static void SetPlayerPresent(bool present);

    CloudRemoteConfigStandIn& cloud() { return *cloudRemoteConfig; }
    AppAnalyticsRemoteConfigStandIn& appAnalyticsRemoteConfig() { return *appRemoteConfig; }
    GameAnalyticsRemoteConfigStandIn& gameAnalyticsRemoteConfig() { return *gameRemoteConfig; }
    AppAnalyticsStandIn& appAnalyticsService() { return *appAnalytics; }
    GameAnalyticsStandIn& gameAnalyticsService() { return *gameAnalytics; }
    AdMediationStandIn& adMediation() { return *mediation; }
    AttributionStandIn& attribution() { return *attributionService; }
    AdvertisingIdStandIn& advertisingId() { return *advertisingIdService; }
    StoreRatingOpenerStandIn& storeRating() { return *ratingOpener; }
    StoreReviewStandIn& storeReview() { return *reviewService; }
    // The legacy SDK's consent answers until the hub's privacy stage gives them ("sdkConsent" section).
    QuarnSdkFixedConsent& sdkConsent() { return *consent; }
    // The consent-management service behind the hub's privacy stage ("consent" section).
    ConsentStandIn& consentService() { return *consentStandIn; }
    SocialStandIn& social() { return *socialSdk; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<CloudRemoteConfigStandIn> cloudRemoteConfig;
    std::unique_ptr<AppAnalyticsRemoteConfigStandIn> appRemoteConfig;
    std::unique_ptr<GameAnalyticsRemoteConfigStandIn> gameRemoteConfig;
    std::unique_ptr<AppAnalyticsStandIn> appAnalytics;
    std::unique_ptr<GameAnalyticsStandIn> gameAnalytics;
    std::unique_ptr<AdMediationStandIn> mediation;
    std::unique_ptr<AttributionStandIn> attributionService;
    std::unique_ptr<AdvertisingIdStandIn> advertisingIdService;
    std::unique_ptr<StoreRatingOpenerStandIn> ratingOpener;
    std::unique_ptr<StoreReviewStandIn> reviewService;
    std::unique_ptr<QuarnSdkFixedConsent> consent;
    std::unique_ptr<ConsentStandIn> consentStandIn;
    std::unique_ptr<SocialStandIn> socialSdk;
};
