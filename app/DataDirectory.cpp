/*
 * Builds the path of the game's data folder from the environment, without creating the folder. The
 * candidates are tried in a fixed order, and a variable that is set but empty counts as not set.
 */
#include "app/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::optional<std::string> DefaultDataDirectory(std::string& error) {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "digsite").string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "digsite").string();
    }
    // With an error_code, current_path reports a failure here instead of throwing.
    std::error_code cause;
    const fs::path current = fs::current_path(cause);
    if (cause || current.empty()) {
        error = "no data folder: HOME is not set and the current folder cannot be read (" +
                (cause ? cause.message() : std::string("empty")) + "); give one with --data-dir";
        return std::nullopt;
    }
    return (current / "digsite-data").string();
}
