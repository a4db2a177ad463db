#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The one log facade. Game developer lines are exact texts ("LAST SAVE!"), so tests can count them.
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Lines below this level are not printed to stderr; capture sinks still see every line.
void SetConsoleLevel(LogLevel level);
}  // namespace Log

// Collects every line written while it lives. Sinks nest; the newest and all older ones receive lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return lines; }
    int Count(std::string_view exactText) const;         // lines equal to the text
    int CountContaining(std::string_view part) const;    // lines that contain the text
    int CountLevel(LogLevel level) const;
    bool Contains(std::string_view part) const { return CountContaining(part) > 0; }
    void Clear() { lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> lines;
};
