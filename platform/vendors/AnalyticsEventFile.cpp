#include "platform/vendors/AnalyticsEventFile.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/Application.h"
#include "platform/log/Log.h"

namespace AnalyticsEventFile {

std::string Path() {
    return (std::filesystem::path(Application::persistentDataPath()) / fileName).string();
}

void Append(const nlohmann::ordered_json& event) {
    static std::set<std::string> reportedPaths;
    const std::string path = Path();
    std::ofstream file(path, std::ios::app);
    if (file) {
        // Replace: a key or text from the game that is not valid UTF-8 must not end the run.
        file << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        if (file) return;
    }
    if (reportedPaths.insert(path).second) Log::Warning("Analytics events cannot be written to " + path);
}

}  // namespace AnalyticsEventFile
