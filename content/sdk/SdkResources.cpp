#include "content/sdk/SdkResources.h"

#include <memory>

#include "content/sdk/SdkSettingsFile.h"
#include "game/sdk/legacy/QuarnSdkData.h"
#include "game/sdk/legacy/QuarnSdkLogAsset.h"
#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/Resources.h"

namespace SdkResources {

std::filesystem::path DefaultDirectory() {
    // The build passes absolute source paths, so this file's own folder is where the settings are authored.
    return std::filesystem::path(__FILE__).parent_path();
}

void Register() {
    Resources::Add(QuarnSdkLogger::QuarnSdkLogName, std::make_shared<QuarnSdkLogAsset>());
    if (const nlohmann::json* section = SdkSettingsFile::Section(QuarnSdkData::resourceName)) {
        Resources::Add(
            QuarnSdkData::resourceName,
            TextAsset::FromText(SdkSettingsFile::path() + " (section \"QuarnSdkData\")", section->dump()));
    }
    Resources::Add(QuarnSdkData::resourceName,
                   TextAsset::FromFile((DefaultDirectory() / "QuarnSdkData.json").string()));
}

}  // namespace SdkResources
