#include "content/scenes/VendorStandIns.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/StandInSettings.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/consent/ConsentStandIn.h"
#include "platform/vendors/social/SocialStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"

namespace {
Ref<VendorStandIns> live;
bool playerPresent = false;
}  // namespace

void VendorStandIns::SetPlayerPresent(bool present) {
    playerPresent = present;
}

VendorStandIns::VendorStandIns()
    : cloudRemoteConfig(std::make_unique<CloudRemoteConfigStandIn>()),
      appRemoteConfig(std::make_unique<AppAnalyticsRemoteConfigStandIn>()),
      gameRemoteConfig(std::make_unique<GameAnalyticsRemoteConfigStandIn>()),
      appAnalytics(std::make_unique<AppAnalyticsStandIn>()),
      gameAnalytics(std::make_unique<GameAnalyticsStandIn>()),
      consentService(std::make_unique<ConsentStandIn>()),
      socialSdk(std::make_unique<SocialStandIn>()) {
    if (playerPresent) {
        consentService->user = ConsentUser::Stored;
        consentService->dialogPanel = true;
    }
}

VendorStandIns::~VendorStandIns() = default;

void VendorStandIns::Awake() {
    ICloudRemoteConfig::SetCurrent(cloudRemoteConfig.get());
    IAppAnalyticsRemoteConfig::SetCurrent(appRemoteConfig.get());
    IGameAnalyticsRemoteConfig::SetCurrent(gameRemoteConfig.get());
    IAppAnalytics::SetCurrent(appAnalytics.get());
    IGameAnalytics::SetCurrent(gameAnalytics.get());
    IConsentService::SetCurrent(consentService.get());
    ISocialSdk::SetCurrent(socialSdk.get());
    live = this;
}

void VendorStandIns::OnDestroy() {
    if (ICloudRemoteConfig::Current() == cloudRemoteConfig.get()) ICloudRemoteConfig::SetCurrent(nullptr);
    if (IAppAnalyticsRemoteConfig::Current() == appRemoteConfig.get())
        IAppAnalyticsRemoteConfig::SetCurrent(nullptr);
    if (IGameAnalyticsRemoteConfig::Current() == gameRemoteConfig.get())
        IGameAnalyticsRemoteConfig::SetCurrent(nullptr);
    if (IAppAnalytics::Current() == appAnalytics.get()) IAppAnalytics::SetCurrent(nullptr);
    if (IGameAnalytics::Current() == gameAnalytics.get()) IGameAnalytics::SetCurrent(nullptr);
    if (IConsentService::Current() == consentService.get()) IConsentService::SetCurrent(nullptr);
    if (ISocialSdk::Current() == socialSdk.get()) ISocialSdk::SetCurrent(nullptr);
    if (live.Get() == this) live.Reset();
}

VendorStandIns& VendorStandIns::Ensure() {
    if (VendorStandIns* existing = live.Get()) return *existing;
    GameObject& object = GameObject::Create("VendorStandIns");
    VendorStandIns& standIns = object.AddComponent<VendorStandIns>();
    DontDestroyOnLoad(object);
    live = &standIns;  // inside a scene build Awake comes later
    const std::filesystem::path settings =
        std::filesystem::path(Application::persistentDataPath()) / settingsFileName;
    std::error_code error;
    if (std::filesystem::exists(settings, error)) {
        StandInSettings::ApplyFile(settings.string(),
                                   {standIns.cloudRemoteConfig.get(), standIns.appRemoteConfig.get(),
                                    standIns.gameRemoteConfig.get(), standIns.consentService.get(),
                                    standIns.socialSdk.get(), standIns.appAnalytics.get()});
    }
    return standIns;
}
