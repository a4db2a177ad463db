#pragma once
#include <filesystem>

// The SDK's build resources, added to the running Engine's Resources (the start-up scene's registration
// does it): the "QUARN_SDK_LOG" log store, and the "QuarnSdkData" settings text, the loaded
// SdkSettingsFile's "QuarnSdkData" section first when it has one, then content/sdk/QuarnSdkData.json with
// its placeholder values.
namespace SdkResources {

// content/sdk of the source tree this was built from.
std::filesystem::path DefaultDirectory();

void Register();

}  // namespace SdkResources
