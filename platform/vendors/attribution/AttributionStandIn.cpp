/*
 * Plays two services with one object: attribution, which has Start, and install attribution, which
 * has InitSdk and StartSdk. Calls are turned into JSON records for a shared log, under a different
 * service name for each of the two. Each side has its own started flag, so starting one does not
 * start the other. Install attribution also reports back: InitSdk stores a listener, the first
 * StartSdk schedules the conversion answer for it, and ReportAppOpen calls it directly.
 */
#include "platform/vendors/attribution/AttributionStandIn.h"

#include <cmath>

namespace {

const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
}

// The text goes into the log record of Start; a value outside the enum gives "Unknown".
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

// Begins a record. The ordered json type keeps insertion order, so service and call stay in front
// of whatever the caller adds.
nlohmann::ordered_json Call(const char* name) {
    nlohmann::ordered_json call;
    call["service"] = "attribution";
    call["call"] = name;
    return call;
}

}  // namespace

// The object may be current for both services, so each pointer is tested and cleared separately;
// one that already names another service is left alone.
AttributionStandIn::~AttributionStandIn() {
    if (IAttribution::Current() == this) IAttribution::SetCurrent(nullptr);
    if (IInstallAttribution::Current() == this) IInstallAttribution::SetCurrent(nullptr);
}

void AttributionStandIn::Say(AttributionLogLevel level, const std::string& line) const {
    // Compares by the numeric order of the enum, so reordering AttributionLogLevel would change
    // which lines pass. Without a delegate the line is dropped.
    if (startConfig.logDelegate && level >= startConfig.logLevel) startConfig.logDelegate(line);
}

void AttributionStandIn::Start(const AttributionConfig& config) {
    nlohmann::ordered_json call = Call("Start");
    call["environment"] = EnvironmentName(config.environment);
    call["logLevel"] = LevelName(config.logLevel);
    call["measurementConsent"] = config.measurementConsent;
    log.Record(std::move(call));
    // Must come before Say, which takes both the delegate and the level from startConfig;
    // otherwise the started line would be judged by the previous configuration.
    startConfig = config;
    isStarted = true;
    Say(AttributionLogLevel::Debug, std::string("[Attribution stand-in]: started in the ") +
                                        EnvironmentName(config.environment) + " environment");
}

void AttributionStandIn::TrackEvent(const std::string& eventToken) {
    log.Record(Call("TrackEvent"));  // the event token stays out
    // The token is kept in memory whether or not Start has run; only the line passed to Say
    // depends on that.
    eventTokens.push_back(eventToken);
    if (!isStarted)
        Say(AttributionLogLevel::Error, "[Attribution stand-in]: an event arrived before the start");
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    nlohmann::ordered_json call = Call("TrackAdRevenue");
    call["source"] = adRevenue.source;
    // JSON cannot hold NaN or infinity, so such a revenue is written as null and the field is
    // still present.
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
    // All three must hold: after a start with measurementConsent false, the result is nullopt even
    // when adid is filled in.
    const bool known = isStarted && startConfig.measurementConsent && !adid.empty();
    nlohmann::ordered_json call = Call("GetAdid");
    call["answered"] = known;  // the device id itself stays out
    log.Record(std::move(call));
    if (!known) return std::nullopt;
    return adid;
}

// [SECTION] The install-attribution service

namespace {

// The counterpart of Call for the second service; the different service name tells the two apart
// in the shared log.
nlohmann::ordered_json InstallCall(const char* name) {
    nlohmann::ordered_json call;
    call["service"] = "installattribution";
    call["call"] = name;
    return call;
}

}  // namespace

void AttributionStandIn::InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                                 std::optional<InstallAttributionListener> listener) {
    nlohmann::ordered_json call = InstallCall("InitSdk");
    call["devKeyGiven"] = !devKey.empty();  // the key itself stays out
    // A missing app id is written as null rather than left out. Both branches are wrapped because
    // the conditional operator needs a common type.
    call["appId"] = appId ? nlohmann::ordered_json(*appId) : nlohmann::ordered_json(nullptr);
    call["listener"] = listener.has_value();
    log.Record(std::move(call));
    // Replaces any earlier listener, and nullopt removes it. Nothing is reported until StartSdk or
    // ReportAppOpen runs.
    installListener = std::move(listener);
}

void AttributionStandIn::SetIsDebug(bool debug) {
    nlohmann::ordered_json call = InstallCall("SetIsDebug");
    call["debug"] = debug;
    log.Record(std::move(call));
}

void AttributionStandIn::SetCustomerUserId(const std::string& userId) {
    nlohmann::ordered_json call = InstallCall("SetCustomerUserId");
    call["given"] = !userId.empty();
    log.Record(std::move(call));
}

void AttributionStandIn::AnonymizeUser(bool anonymize) {
    nlohmann::ordered_json call = InstallCall("AnonymizeUser");
    call["anonymize"] = anonymize;
    log.Record(std::move(call));
}

void AttributionStandIn::StartSdk() {
    log.Record(InstallCall("StartSdk"));
    // Repeated calls are logged but go no further, so the conversion answer is scheduled at most
    // once.
    if (installStarted) return;
    installStarted = true;
    // The flag is already set here, so the listener has to be in place before the first StartSdk
    // to get conversion data.
    if (!installListener) return;
    // The lambda holds this, so alive is handed over as the sign that the object still exists.
    StandInDelivery::Answer(alive, conversionReply, [this](const std::string& error) {
        // Tested again because InitSdk may have removed or replaced the listener in the meantime;
        // the answer goes to the one present now.
        if (!installListener) return;
        if (error.empty()) {
            // conversionData is read when the answer runs, so a value set after StartSdk but
            // before the answer is the one delivered.
            if (installListener->onConversionDataSuccess) installListener->onConversionDataSuccess(conversionData);
        } else if (installListener->onConversionDataFail) {
            installListener->onConversionDataFail(error);
        }
    });
}

void AttributionStandIn::StartAdRevenue() {
    log.Record(InstallCall("StartAdRevenue"));
}

void AttributionStandIn::SetAdRevenueDebug(bool debug) {
    nlohmann::ordered_json call = InstallCall("SetAdRevenueDebug");
    call["debug"] = debug;
    log.Record(std::move(call));
}

void AttributionStandIn::LogAdRevenue(const std::string& monetizationNetwork,
                                      AttributionMediationNetwork mediationNetwork, double eventRevenue,
                                      const std::string& revenueCurrency,
                                      const std::vector<std::pair<std::string, std::string>>& additionalParameters) {
    nlohmann::ordered_json call = InstallCall("LogAdRevenue");
    call["monetizationNetwork"] = monetizationNetwork;
    // Logged as the enum's number, not as a name.
    call["mediationNetwork"] = static_cast<int>(mediationNetwork);
    if (std::isfinite(eventRevenue)) {
        call["eventRevenue"] = eventRevenue;
    } else {
        call["eventRevenue"] = nullptr;
    }
    call["revenueCurrency"] = revenueCurrency;
    // An explicit object, so an empty parameter list is logged as {} and not as null.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    for (const auto& [key, value] : additionalParameters) extra[key] = value;
    call["additionalParameters"] = std::move(extra);
    log.Record(std::move(call));
}

void AttributionStandIn::SendEvent(const std::string& eventName,
                                   const std::vector<std::pair<std::string, std::string>>& eventValues) {
    nlohmann::ordered_json call = InstallCall("SendEvent");
    call["eventName"] = eventName;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The pairs become one object, so repeated keys merge here in the same way as in LogAdRevenue.
    for (const auto& [key, value] : eventValues) values[key] = value;
    call["eventValues"] = std::move(values);
    log.Record(std::move(call));
}

// Calls the listener at once, inside this call, unlike the conversion answer, and adds nothing to
// the log. An empty error selects the success callback; otherwise attributionData is ignored. A
// missing listener or callback means nothing happens.
void AttributionStandIn::ReportAppOpen(const std::string& attributionData, const std::string& error) {
    if (!installListener) return;
    if (error.empty()) {
        if (installListener->onAppOpenAttribution) installListener->onAppOpenAttribution(attributionData);
    } else if (installListener->onAppOpenAttributionFailure) {
        installListener->onAppOpenAttributionFailure(error);
    }
}
