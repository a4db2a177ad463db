/*
 * Builds a JSON object for an event or a service call and hands it to Record, the one place that
 * adds to the file and to memory. Collection, consent, user id and user properties are kept as
 * plain state beside it. Of these, only the collection switch changes what is recorded.
 */
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"

#include <cmath>

#include "platform/vendors/AnalyticsEventFile.h"
#include "platform/vendors/StandInReply.h"

AppAnalyticsStandIn::~AppAnalyticsStandIn() {
    if (IAppAnalytics::Current() == this) IAppAnalytics::SetCurrent(nullptr);
}

void AppAnalyticsStandIn::LogEvent(const std::string& name,
                                   const std::vector<AppAnalyticsParameter>& parameters) {
    // Leaves before anything is built, so a dropped event reaches neither the file nor memory. The
    // other calls do not test the switch and are recorded even while it is off.
    if (!collecting) return;
    nlohmann::ordered_json event;
    event["service"] = "appanalytics";
    event["name"] = name;
    // Made an object explicitly: a default json value is null, and an event without parameters
    // should read {}.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            // Assignment by key overwrites in place: level=1, duration=2, level=3 gives
            // {"level":3,"duration":2}.
            values[parameter.name] = *text;
        } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
            values[parameter.name] = *integer;
        } else {
            const double number = std::get<double>(parameter.value);
            // JSON has no NaN or infinity, so null stands in and the event in memory matches its
            // line in the file.
            if (std::isfinite(number)) {
                values[parameter.name] = number;
            } else {
                values[parameter.name] = nullptr;
            }
        }
    }
    event["parameters"] = std::move(values);
    Record(std::move(event));
}

void AppAnalyticsStandIn::Record(nlohmann::ordered_json event) const {
    // The file comes first because the next line moves the event away.
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

void AppAnalyticsStandIn::CheckAndFixDependenciesAsync(
    std::function<void(AppAnalyticsDependencyStatus)> done) {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "CheckAndFixDependenciesAsync";
    Record(std::move(call));
    // Copied now, so a change to dependencyStatus while the answer is pending does not alter it.
    const AppAnalyticsDependencyStatus status = dependencyStatus;
    StandInDelivery::Answer(alive, dependencyReply, [done = std::move(done), status](const std::string& error) {
        if (!done) return;
        // With an error, Available becomes UnavailableOther, while UnavailableMissing, say, is
        // passed on as it is.
        if (!error.empty() && status == AppAnalyticsDependencyStatus::Available) {
            done(AppAnalyticsDependencyStatus::UnavailableOther);
        } else {
            done(status);
        }
    });
}

void AppAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "SetAnalyticsCollectionEnabled";
    call["enabled"] = enabled;
    Record(std::move(call));
    collecting = enabled;
}

void AppAnalyticsStandIn::SetConsent(bool granted) {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "SetConsent";
    call["granted"] = granted;
    Record(std::move(call));
    consent = granted;
}

std::string AppAnalyticsStandIn::DefaultAppName() const {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "DefaultAppName";
    Record(std::move(call));
    return "[DEFAULT]";
}

void AppAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "SetUserProperty";
    call["name"] = name;
    call["value"] = value;
    Record(std::move(call));
    // A known name is overwritten where it stands, so the list holds each name once.
    for (auto& [existing, text] : userProperties) {
        if (existing == name) {
            text = value;
            return;
        }
    }
    userProperties.emplace_back(name, value);
}

const std::string& AppAnalyticsStandIn::UserProperty(const std::string& name) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    for (const auto& [existing, text] : userProperties)
        if (existing == name) return text;
    return none;
}

void AppAnalyticsStandIn::SetUserId(const std::string& id) {
    nlohmann::ordered_json call;
    call["service"] = "appanalytics";
    call["call"] = "SetUserId";
    call["given"] = !id.empty();
    Record(std::move(call));
    user = id;
}
