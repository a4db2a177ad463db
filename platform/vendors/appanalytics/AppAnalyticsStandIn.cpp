#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"

#include <cmath>

#include "platform/vendors/AnalyticsEventFile.h"

AppAnalyticsStandIn::~AppAnalyticsStandIn() {
    if (IAppAnalytics::Current() == this) IAppAnalytics::SetCurrent(nullptr);
}

void AppAnalyticsStandIn::LogEvent(const std::string& name,
                                   const std::vector<AppAnalyticsParameter>& parameters) {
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
