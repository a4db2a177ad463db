#pragma once
#include <memory>

class GameObject;
class QuarnConfigObject;

// The hub's part of the boot scene: the QuarnInitializer with the hub settings asset, and one child
// object per provider (consent, back end, game analytics, app analytics, social, attribution, ad
// mediation), and in a developer
// build the hub's demo panel (hidden until its key). Its pipeline's end loads the loading scene.
namespace QuarnHubBuilder {

// The name of the hub's section in the SDK settings file outside the repository.
inline constexpr const char* settingsSection = "hub";

// content/sdk/QuarnConfigObject.json (placeholders, the back end off) with the "hub" section of the
// loaded SdkSettingsFile laid over it (the real keys, the hosts, the waits). A missing or broken asset
// gives the built-in defaults, logged; a bad setting in the section is logged by its name and passed over.
std::shared_ptr<QuarnConfigObject> LoadSettings();

// Inside a scene builder.
GameObject& Build(std::shared_ptr<const QuarnConfigObject> settings);

}  // namespace QuarnHubBuilder
