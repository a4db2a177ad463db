/*
 * Holds one object for each vendor service and publishes them through the services' SetCurrent
 * calls. Ensure makes the holder on first use, keeps it across scene loads and applies the
 * settings file; Awake publishes the services and OnDestroy withdraws them. The file-level live
 * reference ties these together, so a later Ensure finds the same holder. The services receive raw
 * pointers while the holder keeps ownership, so a pointer must be withdrawn before its object is
 * freed.
 */
#include "content/scenes/VendorStandIns.h"

#include <filesystem>
#include <system_error>

#include "game/sdk/legacy/QuarnSdkFixedConsent.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/StandInSettings.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/attribution/AttributionStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/consent/ConsentStandIn.h"
#include "platform/vendors/social/SocialStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "platform/vendors/storerating/StoreRatingOpenerStandIn.h"
#include "platform/vendors/storereview/StoreReviewStandIn.h"

namespace {
// Its Get gives null when there is no holder, and that is what makes Ensure build a new one.
Ref<VendorStandIns> live;
// Read only by the constructor, so a change made after Ensure has built the holder does not affect
// that holder.
bool playerPresent = false;
}  // namespace

void VendorStandIns::SetPlayerPresent(bool present) {
    playerPresent = present;
}

// The objects are made here and not in Awake, because Ensure hands them to the settings reader
// straight after adding the component, when Awake may not have run yet.
VendorStandIns::VendorStandIns()
    : cloudRemoteConfig(std::make_unique<CloudRemoteConfigStandIn>()),
      appRemoteConfig(std::make_unique<AppAnalyticsRemoteConfigStandIn>()),
      gameRemoteConfig(std::make_unique<GameAnalyticsRemoteConfigStandIn>()),
      appAnalytics(std::make_unique<AppAnalyticsStandIn>()),
      gameAnalytics(std::make_unique<GameAnalyticsStandIn>()),
      mediation(std::make_unique<AdMediationStandIn>()),
      attributionService(std::make_unique<AttributionStandIn>()),
      advertisingIdService(std::make_unique<AdvertisingIdStandIn>()),
      ratingOpener(std::make_unique<StoreRatingOpenerStandIn>()),
      reviewService(std::make_unique<StoreReviewStandIn>()),
      consent(std::make_unique<QuarnSdkFixedConsent>()),
      consentStandIn(std::make_unique<ConsentStandIn>()),
      socialSdk(std::make_unique<SocialStandIn>()) {
    // These are only starting values: Ensure applies the settings file after construction, so a
    // file that sets the same things has the last word.
    if (playerPresent) {
        consentStandIn->user = ConsentUser::Stored;
        consentStandIn->dialogPanel = true;
    }
}

// Defaulted here, where the owned types are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
VendorStandIns::~VendorStandIns() = default;

void VendorStandIns::Awake() {
    ICloudRemoteConfig::SetCurrent(cloudRemoteConfig.get());
    IAppAnalyticsRemoteConfig::SetCurrent(appRemoteConfig.get());
    IGameAnalyticsRemoteConfig::SetCurrent(gameRemoteConfig.get());
    IAppAnalytics::SetCurrent(appAnalytics.get());
    IGameAnalytics::SetCurrent(gameAnalytics.get());
    IAdMediation::SetCurrent(mediation.get());
    IAttribution::SetCurrent(attributionService.get());
    // One object answers for both attribution interfaces, so OnDestroy has to clear both.
    IInstallAttribution::SetCurrent(attributionService.get());
    IAdvertisingId::SetCurrent(advertisingIdService.get());
    IStoreRatingOpener::SetCurrent(ratingOpener.get());
    IStoreReview::SetCurrent(reviewService.get());
    QuarnSdkConsentSource::SetCurrent(consent.get());
    IConsentService::SetCurrent(consentStandIn.get());
    ISocialSdk::SetCurrent(socialSdk.get());
    // Also covers a holder that was added as a component without going through Ensure.
    live = this;
}

// Each service is cleared only if it is still the one this holder published, so a replacement set
// by other code in the meantime stays in place. The clearing comes before the unique_ptr members
// free their objects; without it Current would return dangling pointers. A service added to Awake
// needs its matching line here.
void VendorStandIns::OnDestroy() {
    if (ICloudRemoteConfig::Current() == cloudRemoteConfig.get()) ICloudRemoteConfig::SetCurrent(nullptr);
    if (IAppAnalyticsRemoteConfig::Current() == appRemoteConfig.get())
        IAppAnalyticsRemoteConfig::SetCurrent(nullptr);
    if (IGameAnalyticsRemoteConfig::Current() == gameRemoteConfig.get())
        IGameAnalyticsRemoteConfig::SetCurrent(nullptr);
    if (IAppAnalytics::Current() == appAnalytics.get()) IAppAnalytics::SetCurrent(nullptr);
    if (IGameAnalytics::Current() == gameAnalytics.get()) IGameAnalytics::SetCurrent(nullptr);
    if (IAdMediation::Current() == mediation.get()) IAdMediation::SetCurrent(nullptr);
    if (IAttribution::Current() == attributionService.get()) IAttribution::SetCurrent(nullptr);
    if (IInstallAttribution::Current() == attributionService.get()) IInstallAttribution::SetCurrent(nullptr);
    if (IAdvertisingId::Current() == advertisingIdService.get()) IAdvertisingId::SetCurrent(nullptr);
    if (IStoreRatingOpener::Current() == ratingOpener.get()) IStoreRatingOpener::SetCurrent(nullptr);
    if (IStoreReview::Current() == reviewService.get()) IStoreReview::SetCurrent(nullptr);
    if (QuarnSdkConsentSource::Current() == consent.get()) QuarnSdkConsentSource::SetCurrent(nullptr);
    if (IConsentService::Current() == consentStandIn.get()) IConsentService::SetCurrent(nullptr);
    if (ISocialSdk::Current() == socialSdk.get()) ISocialSdk::SetCurrent(nullptr);
    // The same rule applies to the holder: if a newer one has taken over live, destroying this one
    // must not make Ensure forget it.
    if (live.Get() == this) live.Reset();
}

VendorStandIns& VendorStandIns::Ensure() {
    // Returning here also means the settings file is read once per holder, not once per scene.
    if (VendorStandIns* existing = live.Get()) return *existing;
    GameObject& object = GameObject::Create("VendorStandIns");
    VendorStandIns& standIns = object.AddComponent<VendorStandIns>();
    DontDestroyOnLoad(object);
    live = &standIns;  // inside a scene build Awake comes later
    const std::filesystem::path settings =
        std::filesystem::path(Application::persistentDataPath()) / settingsFileName;
    std::error_code error;
    if (std::filesystem::exists(settings, error)) {
        StandInTargets targets;
        targets.cloud = standIns.cloudRemoteConfig.get();
        targets.appAnalyticsRemoteConfig = standIns.appRemoteConfig.get();
        targets.gameAnalyticsRemoteConfig = standIns.gameRemoteConfig.get();
        targets.adMediation = standIns.mediation.get();
        targets.attribution = standIns.attributionService.get();
        targets.advertisingId = standIns.advertisingIdService.get();
        targets.consent = standIns.consentStandIn.get();
        targets.social = standIns.socialSdk.get();
        targets.appAnalytics = standIns.appAnalytics.get();
        QuarnSdkFixedConsent* consent = standIns.consent.get();
        // The legacy consent source has no field of its own in the targets, so it joins as a named
        // section with its own reader. That keeps it apart from targets.consent, which is the
        // service behind the hub's privacy stage.
        targets.sections.emplace_back(
            QuarnSdkFixedConsent::settingsSection,
            [consent](const nlohmann::json& section) { return consent->ReadSettings(section); });
        StandInSettings::ApplyFile(settings.string(), targets);
    }
    return standIns;
}
