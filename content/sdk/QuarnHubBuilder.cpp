/*
 * Loads the hub's settings in layers and builds the initializer object with its providers as
 * children. LoadSettings produces the configuration that the start scene passes to Build, which
 * gives it to the initializer as read-only shared data. In a developer build a disabled demo panel
 * and its key component are added as well.
 */
#include "content/sdk/QuarnHubBuilder.h"

#include "content/sdk/QuarnDemoKey.h"
#include "content/sdk/SdkResources.h"
#include "content/sdk/SdkSettingsFile.h"
#include "game/sdk/backend/QuarnQuarnlytics.h"
#include "game/sdk/demo/QuarnDemoScript.h"
#include "game/sdk/consent/QuarnUsercentrics.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnInitializer.h"
#include "game/sdk/wrappers/QuarnAppsFlyer.h"
#include "game/sdk/wrappers/QuarnFacebookSDK.h"
#include "game/sdk/wrappers/QuarnFirebase.h"
#include "game/sdk/wrappers/QuarnGameAnalytics.h"
#include "game/sdk/wrappers/QuarnMaxSdk.h"
#include "platform/engine/GameObject.h"

namespace QuarnHubBuilder {

std::shared_ptr<QuarnConfigObject> LoadSettings() {
    std::shared_ptr<QuarnConfigObject> settings =
        QuarnConfigObject::LoadFile((SdkResources::DefaultDirectory() / QuarnConfigObject::assetFileName).string());
    // LoadFile gives null when it has no usable asset; starting from a default object lets the
    // section below still be applied.
    if (!settings) settings = std::make_shared<QuarnConfigObject>();
    // Applied after the asset, so a value in the section wins over the asset's. The second
    // argument names the source of the settings, path and section.
    if (const nlohmann::json* section = SdkSettingsFile::Section(settingsSection))
        settings->ApplyJson(*section, SdkSettingsFile::path() + " (section \"" + settingsSection + "\")");
    return settings;
}

namespace {

template <class T>
void AddProvider(GameObject& initializer, const char* name) {
    GameObject::Create(name, initializer.transform()).AddComponent<T>();
}

}  // namespace

GameObject& Build(std::shared_ptr<const QuarnConfigObject> settings) {
    GameObject& object = GameObject::Create("QuarnInitializer");
    // The settings are assigned while the scene is being built, before the initializer wakes and
    // needs them.
    object.AddComponent<QuarnInitializer>().quarnConfigObject = std::move(settings);
    // The consent provider first: every other one asks it.
    AddProvider<QuarnUsercentrics>(object, "QuarnUsercentrics");
    AddProvider<QuarnQuarnlytics>(object, "QuarnQuarnlytics");
    AddProvider<QuarnGameAnalytics>(object, "QuarnGameAnalytics");
    AddProvider<QuarnFirebase>(object, "QuarnFirebase");
    AddProvider<QuarnFacebookSDK>(object, "QuarnFacebookSDK");
    AddProvider<QuarnAppsFlyer>(object, "QuarnAppsFlyer");
    AddProvider<QuarnMaxSdk>(object, "QuarnMaxSdk");
#ifdef DIGSITE_DEVELOPER_BUILD
    GameObject& demoObject = GameObject::Create("QuarnDemoScript", object.transform());
    QuarnDemoScript& demo = demoObject.AddComponent<QuarnDemoScript>();
    // Only the panel component is disabled, not its object. The key component shares that object
    // and must go on receiving Update, or the press that shows the panel would never be seen.
    demo.SetEnabled(false);
    demoObject.AddComponent<QuarnDemoKey>().demo = demo;
#endif
    return object;
}

}  // namespace QuarnHubBuilder
