/*
 * Keeps one parsed JSON object and its path in file-wide state that Load fills and that Section
 * and path read. Load clears both first, so a failure leaves no sections and an empty path rather
 * than the previous file's.
 */
#include "content/sdk/SdkSettingsFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/sdk/legacy/QuarnSdkConfig.h"
#include "platform/log/Log.h"

namespace {

nlohmann::json sections = nlohmann::json::object();
std::string loadedPath;

}  // namespace

std::string SdkSettingsFile::ChoosePath(const std::string& fromFlag) {
    if (!fromFlag.empty()) return fromFlag;
    const char* fromEnvironment = std::getenv(environmentVariable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return fromEnvironment ? std::string(fromEnvironment) : std::string();
}

bool SdkSettingsFile::Load(const std::string& filePath) {
    Clear();
    if (filePath.empty()) return true;
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        Log::Error("SDK settings " + filePath +
                   " cannot be read; the content's placeholder settings are used");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        // Parsed into a local, so sections stays an empty object if the parse or the object check
        // throws.
        nlohmann::json root = nlohmann::json::parse(text.str());
        if (!root.is_object()) throw std::runtime_error("the text is not one JSON object");
        sections = std::move(root);
    } catch (const std::exception& error) {
        Log::Error("SDK settings " + filePath + " cannot be used: " + QuarnSdkConfig::ErrorText(error) +
                   "; the content's placeholder settings are used");
        return false;
    }
    loadedPath = filePath;
    Log::Info("SDK settings read from " + filePath);
    return true;
}

void SdkSettingsFile::Clear() {
    sections = nlohmann::json::object();
    loadedPath.clear();
}

const nlohmann::json* SdkSettingsFile::Section(const std::string& name) {
    const auto found = sections.find(name);
    // Points into sections, so the next Load or Clear leaves it dangling.
    return found == sections.end() ? nullptr : &*found;
}

const std::string& SdkSettingsFile::path() {
    return loadedPath;
}
