#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"

#include <cmath>

#include "platform/vendors/AnalyticsEventFile.h"

AppAnalyticsStandIn::~AppAnalyticsStandIn() {
    if (IAppAnalytics::Current() == this) IAppAnalytics::SetCurrent(nullptr);
}

void AppAnalyticsStandIn::LogEvent(const std::string& name,
                                   const std::vector<AppAnalyticsParameter>& parameters) {
    if (!collection) return;
    nlohmann::ordered_json event;
    event["service"] = "appanalytics";
    event["name"] = name;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            values[parameter.name] = *text;
        } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
            values[parameter.name] = *integer;
        } else {
            const double number = std::get<double>(parameter.value);
            if (std::isfinite(number)) {
                values[parameter.name] = number;
            } else {
                values[parameter.name] = nullptr;
            }
        }
    }
    event["parameters"] = std::move(values);
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

void AppAnalyticsStandIn::CheckAndFixDependenciesAsync(std::function<void(AppAnalyticsDependencyStatus)> done) {
    RecordCall("checkAndFixDependencies");
    const AppAnalyticsDependencyStatus failure = dependencyFailure;
    StandInDelivery::Answer(alive, dependencyReply, [done = std::move(done), failure](const std::string& error) {
        if (done) done(error.empty() ? AppAnalyticsDependencyStatus::Available : failure);
    });
}

void AppAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    for (auto& [existing, text] : userProperties) {
        if (existing != name) continue;
        text = value;
        RecordCall("setUserProperty", {{"name", name}, {"value", value}});
        return;
    }
    userProperties.emplace_back(name, value);
    RecordCall("setUserProperty", {{"name", name}, {"value", value}});
}

const std::string& AppAnalyticsStandIn::UserProperty(const std::string& name) const {
    static const std::string none;
    for (const auto& [existing, text] : userProperties)
        if (existing == name) return text;
    return none;
}

void AppAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    collection = enabled;
    RecordCall("setAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void AppAnalyticsStandIn::SetUserId(const std::string& id) {
    user = id;
    RecordCall("setUserId", {{"given", !id.empty()}});
}

void AppAnalyticsStandIn::RecordCall(const char* call, nlohmann::ordered_json details) {
    nlohmann::ordered_json event;
    event["service"] = "appanalytics";
    event["call"] = call;
    for (auto& [key, value] : details.items()) event[key] = value;
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}
