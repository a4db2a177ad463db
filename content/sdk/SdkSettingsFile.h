#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The publisher SDK's settings file outside the repository, which holds the real keys, tokens and ad
// unit ids: named by `--sdk-settings FILE` or, without it, by the environment variable
// DIGSITE_SDK_SETTINGS. One JSON object whose members are sections, each read by its own part of the
// SDK: "QuarnSdkData" (the legacy SDK's settings, used whole in place of content/sdk/QuarnSdkData.json)
// and the hub's. Nothing of the file's text ever reaches a log. Main thread only.
class SdkSettingsFile {
public:
    SdkSettingsFile() = delete;

    static constexpr const char* environmentVariable = "DIGSITE_SDK_SETTINGS";

    // The file to read: fromFlag when it is not empty, else the environment variable's value, else none.
    static std::string ChoosePath(const std::string& fromFlag);

    // Reads the file's sections, replacing those of an earlier load. An empty path leaves none and
    // succeeds. A file that cannot be read or is not one JSON object: an error line naming the file and
    // what is wrong (never its text), no sections, false; the content's placeholders are used then.
    static bool Load(const std::string& path);
    static void Clear();

    // The section of that name, or nullptr when the loaded file has none.
    static const nlohmann::json* Section(const std::string& name);
    // The loaded file's path; empty when none is loaded.
    static const std::string& path();
};
