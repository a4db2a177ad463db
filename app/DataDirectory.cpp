#include "app/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

std::string DefaultDataDirectory() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "digsite").string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "digsite").string();
    }
    return (fs::current_path() / "digsite-data").string();
}
