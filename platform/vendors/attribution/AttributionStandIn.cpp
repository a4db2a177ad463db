#include "platform/vendors/attribution/AttributionStandIn.h"

#include <cmath>

namespace {

const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
}

const char* LevelName(AttributionLogLevel level) {
    switch (level) {
        case AttributionLogLevel::Verbose:
            return "Verbose";
        case AttributionLogLevel::Debug:
            return "Debug";
        case AttributionLogLevel::Info:
            return "Info";
        case AttributionLogLevel::Warn:
            return "Warn";
        case AttributionLogLevel::Error:
            return "Error";
        case AttributionLogLevel::Assert:
            return "Assert";
        case AttributionLogLevel::Suppress:
            return "Suppress";
    }
    return "Unknown";
}

nlohmann::ordered_json Call(const char* name) {
    nlohmann::ordered_json call;
    call["service"] = "attribution";
    call["call"] = name;
    return call;
}

}  // namespace

AttributionStandIn::~AttributionStandIn() {
    if (IAttribution::Current() == this) IAttribution::SetCurrent(nullptr);
}

void AttributionStandIn::Say(AttributionLogLevel level, const std::string& line) const {
    if (startConfig.logDelegate && level >= startConfig.logLevel) startConfig.logDelegate(line);
}

void AttributionStandIn::Start(const AttributionConfig& config) {
    nlohmann::ordered_json call = Call("Start");
    call["environment"] = EnvironmentName(config.environment);
    call["logLevel"] = LevelName(config.logLevel);
    call["measurementConsent"] = config.measurementConsent;
    log.Record(std::move(call));
    startConfig = config;
    isStarted = true;
    Say(AttributionLogLevel::Debug, std::string("[Attribution stand-in]: started in the ") +
                                        EnvironmentName(config.environment) + " environment");
}

void AttributionStandIn::TrackEvent(const std::string& eventToken) {
    log.Record(Call("TrackEvent"));  // the event token stays out
    eventTokens.push_back(eventToken);
    if (!isStarted)
        Say(AttributionLogLevel::Error, "[Attribution stand-in]: an event arrived before the start");
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    nlohmann::ordered_json call = Call("TrackAdRevenue");
    call["source"] = adRevenue.source;
    if (std::isfinite(adRevenue.revenue)) {
        call["revenue"] = adRevenue.revenue;
    } else {
        call["revenue"] = nullptr;
    }
    call["currency"] = adRevenue.currency;
    call["adRevenueNetwork"] = adRevenue.adRevenueNetwork;
    call["adRevenueUnit"] = adRevenue.adRevenueUnit;
    call["adRevenuePlacement"] = adRevenue.adRevenuePlacement;
    log.Record(std::move(call));
}

std::optional<std::string> AttributionStandIn::GetAdid() const {
    const bool known = isStarted && startConfig.measurementConsent && !adid.empty();
    nlohmann::ordered_json call = Call("GetAdid");
    call["answered"] = known;  // the device id itself stays out
    log.Record(std::move(call));
    if (!known) return std::nullopt;
    return adid;
}
