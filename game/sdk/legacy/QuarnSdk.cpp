#include "game/sdk/legacy/QuarnSdk.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"
#include "platform/vendors/gameanalytics/IGameAnalytics.h"

namespace {

std::string FloatText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void Progression(GameAnalyticsProgressionStatus status, const char* appEvent, int level) {
    const std::string levelText = std::to_string(level);
    if (IGameAnalytics* gameAnalytics = IGameAnalytics::Current())
        gameAnalytics->NewProgressionEvent(status, levelText);
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current())
        appAnalytics->LogEvent(appEvent, {{"level", levelText}});
}

// The parameter a map value becomes, or none for a value that is left out.
std::optional<AppAnalyticsParameter> ToParameter(const std::string& name, const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return AppAnalyticsParameter{name, *text};
    if (const auto* chars = std::any_cast<const char*>(&value)) {
        if (!*chars) return std::nullopt;
        return AppAnalyticsParameter{name, std::string(*chars)};
    }
    if (const auto* integer = std::any_cast<int>(&value))
        return AppAnalyticsParameter{name, static_cast<std::int64_t>(*integer)};
    if (const auto* integer = std::any_cast<std::int64_t>(&value))
        return AppAnalyticsParameter{name, *integer};
    if (const auto* number = std::any_cast<float>(&value))
        return AppAnalyticsParameter{name, static_cast<double>(*number)};
    if (const auto* number = std::any_cast<double>(&value)) return AppAnalyticsParameter{name, *number};
    if (const auto* flag = std::any_cast<bool>(&value))
        return AppAnalyticsParameter{name, std::string(*flag ? "True" : "False")};
    return std::nullopt;
}

}  // namespace

void QuarnSdk::Log(const std::string& message, bool showWarning) {
    if (showWarning) {
        ::Log::Warning(message);
    } else {
        ::Log::Info(message);
    }
}

void QuarnSdk::ANALYTICS_LevelStart(int level) {
    Log("QuarnSdk.ANALYTICS_LevelStart level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Start, "quarn_level_start", level);
}

void QuarnSdk::ANALYTICS_LevelComplete(int level) {
    Log("QuarnSdk.ANALYTICS_LevelComplete level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Complete, "quarn_level_end", level);
}

void QuarnSdk::ANALYTICS_LevelFail(int level) {
    Log("QuarnSdk.ANALYTICS_LevelFail level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Fail, "quarn_level_fail", level);
}

void QuarnSdk::ANALYTICS_CustomEvent(const std::string& key, float value, bool sendToFirebase) {
    Log("QuarnSdk.ANALYTICS_CustomEvent key: " + key + " , value: " + FloatText(value) +
        " , sendToFirebase: " + (sendToFirebase ? "True" : "False"));
    if (IGameAnalytics* gameAnalytics = IGameAnalytics::Current()) {
        gameAnalytics->NewDesignEvent(key, std::isnan(value) ? std::nullopt : std::optional<float>(value));
    }
    if (!sendToFirebase) return;
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current())
        appAnalytics->LogEvent(key, {{"value", static_cast<double>(value)}});
}

void QuarnSdk::ANALYTICS_CustomEvent(const std::string& key, const QuarnSdkParameters& parameters) {
    Log("QuarnSdk.ANALYTICS_CustomEvent key: " + key + " , parameters: " + std::to_string(parameters.size()));
    if (parameters.empty()) return;
    std::vector<AppAnalyticsParameter> sent;
    for (const auto& [name, value] : parameters) {
        if (auto parameter = ToParameter(name, value)) sent.push_back(std::move(*parameter));
    }
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current()) appAnalytics->LogEvent(key, sent);
}
