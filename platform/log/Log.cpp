/*
 * Sends each line to every live LogCapture, or to stderr when there is none. Captures register
 * themselves on construction and unregister on destruction, and Write consults that list, so
 * merely having one alive silences the console.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace {
// Main thread only, like the rest of the game; other threads hand results back before they log.
std::vector<LogCapture*>& Sinks() {
    // Created on the first call, so a capture built during static initialisation finds it ready.
    static std::vector<LogCapture*> sinks;
    return sinks;
}
LogLevel consoleLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    for (LogCapture* sink : Sinks()) sink->lines.push_back(LogEntry{level, std::string(text)});
    // A capture sink stands in for the console, so tests stay quiet.
    if (Sinks().empty() && level >= consoleLevel) {
        // The precision is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetConsoleLevel(LogLevel level) { consoleLevel = level; }
}  // namespace Log

LogCapture::LogCapture() { Sinks().push_back(this); }

LogCapture::~LogCapture() {
    auto& sinks = Sinks();
    // Removes by address, so captures may be destroyed in any order.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
}

int LogCapture::Count(std::string_view exactText) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogEntry& e) { return e.text == exactText; }));
}

// Counts lines, not occurrences: "a a" counts once for "a". An empty part matches every line.
int LogCapture::CountContaining(std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogEntry& e) {
        return e.text.find(part) != std::string::npos;
    }));
}

int LogCapture::CountLevel(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogEntry& e) { return e.level == level; }));
}
