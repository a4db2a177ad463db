#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The JSON-lines file in which the analytics stand-ins keep what they would have sent, one event per
// line, so a run can be read afterwards. Both services write to the same file, so its order is the
// order of sending.
namespace AnalyticsEventFile {

inline constexpr const char* fileName = "analytics_events.jsonl";

// Application::persistentDataPath() / fileName.
std::string Path();

// Appends the event as one line. A file that cannot be opened is logged once per path and skipped:
// analytics must never stop play.
void Append(const nlohmann::ordered_json& event);

}  // namespace AnalyticsEventFile
