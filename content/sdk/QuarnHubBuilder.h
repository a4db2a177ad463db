#pragma once
#include <filesystem>
#include <memory>

class GameObject;
class QuarnConfigObject;

// The hub's part of the boot scene: the QuarnInitializer with the hub settings asset, and one child
// object per provider (consent, back end, game analytics, app analytics, social), and in a developer
// build the hub's demo panel (hidden until its key). Its pipeline's end loads the loading scene.
namespace QuarnHubBuilder {

// The asset of the content folder with the hub section of the SDK settings file laid over it. A
// missing or broken asset gives the built-in defaults (no back end), logged.
std::shared_ptr<QuarnConfigObject> LoadSettings(const std::filesystem::path& contentDirectory);

// Inside a scene builder.
GameObject& Build(std::shared_ptr<const QuarnConfigObject> settings);

}  // namespace QuarnHubBuilder
