/*
 * Turns the back end's four requests into HTTPS POSTs and their replies into callbacks. Each
 * request function builds its URL and JSON body at the call, then hands both to HttpPost, which
 * sends them, waits for the answer, reads it into the reply type and runs a callback. The hosts,
 * the event time-out and the certificate file come from one shared set of endpoints, so
 * SetEndpoints has to run before the first request.
 */
#include "game/sdk/backend/QuarnlyticsApi.h"

#include <memory>
#include <optional>

#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/log/Log.h"
#include "platform/network/HttpClient.h"

namespace {

using Body = nlohmann::ordered_json;

// Holds the one set of endpoints behind both the setter and the readers. As a function static it
// is built on first use, so it does not depend on the initialization order of other globals.
QuarnlyticsEndpoints& CurrentEndpoints() {
    static QuarnlyticsEndpoints endpoints;
    return endpoints;
}

std::string BaseUrl(const std::string& host) {
    // A host that names its own port keeps it ("[::1]:9443" too); otherwise the back end's port.
    const auto colon = host.rfind(':');
    // A colon counts as a port separator only when no "]" follows it. "[::1]" has its last colon
    // inside the brackets and so gets ":8443", while in "[::1]:9443" the last colon comes after
    // the bracket and the host stays as it is.
    const bool hasPort = colon != std::string::npos && host.find(']', colon) == std::string::npos;
    return "https://" + host + (hasPort ? "" : ":" + std::to_string(QuarnlyticsApi::defaultPort));
}

// Texts that are not valid UTF-8 (a device name, say) are sent with replacement characters, not dropped.
std::string Dump(const Body& body) {
    return body.dump(-1, ' ', false, Body::error_handler_t::replace);
}

// An empty text stays "" and only a missing one becomes null. Do not pass a string literal to
// Text: a pointer converts to bool more readily than to QuarnText, so the flag overload would be
// chosen and "abc" would be sent as "true".
Body Text(const QuarnText& text) {
    return text ? Body(*text) : Body(nullptr);
}
// Zero is sent as "0", not as null, so an unset number cannot be told from a real zero in the
// body.
Body Text(int number) {
    return std::to_string(number);
}
// The result is a JSON text with quotes, not a JSON boolean.
Body Text(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

// Replaces the whole set, so a field the caller leaves out goes back to its default. Requests
// already made keep the URL they were built with.
void QuarnlyticsApi::SetEndpoints(QuarnlyticsEndpoints endpoints) {
    CurrentEndpoints() = std::move(endpoints);
}

// The reference is to the shared set itself, so a caller that keeps it sees the values of a later
// SetEndpoints.
const QuarnlyticsEndpoints& QuarnlyticsApi::endpoints() {
    return CurrentEndpoints();
}

std::string QuarnlyticsApi::BaseURLAPI() {
    return BaseUrl(CurrentEndpoints().apiHost);
}

std::string QuarnlyticsApi::BaseURLEvent() {
    return BaseUrl(CurrentEndpoints().eventsHost);
}

// [SECTION] Bodies

std::string QuarnlyticsApi::NewSessionBody(const QuarnlyticsSessionFacts& facts) {
    Body body;
    // The ordered JSON type writes members in the order they are first assigned, so moving a line
    // here changes the bytes sent. This member is the two-character text "{}", not a nested
    // object.
    body["event_data"] = "{}";
    body["game_id"] = Text(facts.gameId);
    body["platform"] = Text(facts.platform);
    body["build_version"] = Text(facts.buildVersion);
    body["company_name"] = Text(facts.companyName);
    body["product_name"] = Text(facts.productName);
    body["identifier"] = Text(facts.identifier);
    body["build_guid"] = Text(facts.buildGuid);
    body["engine_version"] = Text(facts.engineVersion);
    body["device_unique_identifier"] = Text(facts.deviceUniqueIdentifier);
    body["advertising_tracking_enabled"] = Text(facts.advertisingTrackingEnabled);
    body["advertising_id"] = Text(facts.advertisingId);
    body["installer_name"] = Text(facts.installerName);
    body["system_language"] = Text(facts.systemLanguage);
    body["device_model"] = Text(facts.deviceModel);
    body["device_name"] = Text(facts.deviceName);
    body["operating_system"] = Text(facts.operatingSystem);
    body["system_memory_size"] = Text(facts.systemMemorySize);
    body["processor_count"] = Text(facts.processorCount);
    body["processor_frequency"] = Text(facts.processorFrequency);
    body["processor_type"] = Text(facts.processorType);
    body["graphics_device_name"] = Text(facts.graphicsDeviceName);
    body["graphics_device_type"] = Text(facts.graphicsDeviceType);
    body["graphics_device_vendor"] = Text(facts.graphicsDeviceVendor);
    body["graphics_device_version"] = Text(facts.graphicsDeviceVersion);
    body["graphics_memory_size"] = Text(facts.graphicsMemorySize);
    body["graphics_multi_threaded"] = Text(facts.graphicsMultiThreaded);
    body["graphics_shader_level"] = Text(facts.graphicsShaderLevel);
    return Dump(body);
}

// Carries the identifiers as the caller holds them. The session number goes through the int
// overload, so 3 is sent as "3".
std::string QuarnlyticsApi::HandleRemoteConfigBody(const QuarnText& gaid, const QuarnText& buid, const QuarnText& deid,
                                                   const QuarnText& geid, const QuarnText& seid, int seno,
                                                   const QuarnText& platform, const QuarnText& buildVersion) {
    Body body;
    body["gaid"] = Text(gaid);
    body["buid"] = Text(buid);
    body["deid"] = Text(deid);
    body["geid"] = Text(geid);
    body["seid"] = Text(seid);
    body["seno"] = Text(seno);
    body["platform"] = Text(platform);
    body["build_version"] = Text(buildVersion);
    return Dump(body);
}

std::string QuarnlyticsApi::HandleAttributionBody(const QuarnText& gaid, const QuarnText& buid, const QuarnText& deid,
                                                  const QuarnText& seid, const QuarnDictionary& eventData) {
    Body body;
    body["gaid"] = Text(gaid);
    body["buid"] = Text(buid);
    body["deid"] = Text(deid);
    body["seid"] = Text(seid);
    // The dictionary goes in as one text, so the receiver has to parse this member a second time.
    // Quotes inside it are escaped by Dump.
    body["event_data"] = QuarnDictionaryText(eventData);
    return Dump(body);
}

// Of the session's identifiers only gaid and seid are sent with an event, fewer than in the other
// bodies built from them.
std::string QuarnlyticsApi::CustomEventBody(const QuarnText& gaid, const QuarnText& seid, const QuarnText& eventName,
                                            const QuarnDictionary& eventData) {
    Body body;
    body["gaid"] = Text(gaid);
    body["seid"] = Text(seid);
    body["event_name"] = Text(eventName);
    body["event_data"] = QuarnDictionaryText(eventData);
    return Dump(body);
}

// [SECTION] Exchanges

template <class T>
Routine QuarnlyticsApi::HttpPost(std::string url, std::string bytes, Success<T> callbackSuccess,
                                 Failure callbackError, int timeout) {
    // The arguments were taken by value, so they live in the coroutine's frame and outlast the
    // caller's. The template is defined in this source file, so a new reply type needs a request
    // function here that uses it; a call from another file would not link.
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(bytes);
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    // With zero or a negative number the request keeps the time-out HttpRequest starts with.
    if (timeout > 0) request.timeoutSeconds = timeout;
    request.certificateAuthorityFile = CurrentEndpoints().certificateAuthorityFile;

    // Shared with the network's answer, which may come after this routine was stopped.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    // The lambda holds only the shared pointer and nothing of the coroutine's frame, so a late
    // answer writes into memory that still exists. Filling the optional is also the signal the
    // wait below looks for.
    HttpClient::Send(std::move(request), [answer](const HttpResponse& response) { *answer = response; });
    // A named wait: GCC 12 destroys a capturing temporary of a co_await expression twice.
    WaitUntil answered([answer] { return answer->has_value(); });
    co_await answered;

    // The first star follows the pointer, the second opens the optional. The reference stays valid
    // because this routine keeps its own share in answer.
    const HttpResponse& response = **answer;
    std::string error = response.error;
    if (response.succeeded) {
        T reply;
        try {
            // Read is chosen by T at compile time; a reply type without its own uses the base one,
            // which takes only "error". An empty body does not parse, so even a 2xx reply without
            // content ends in callbackError.
            reply.Read(nlohmann::ordered_json::parse(response.body));
            if (callbackSuccess) callbackSuccess(reply);
            co_return;
        } catch (const nlohmann::ordered_json::exception& readError) {
            error = std::string("the reply cannot be read: ") + readError.what();
        }
    }
    // Reached both by a failed exchange and by an unreadable reply; error then holds the network's
    // reason or the parser's.
    Log::Warning("QuarnlyticsApi.HttpPost " + error);
    QuarnlyticsResponse failure;
    failure.Error = error;
    if (callbackError) callbackError(failure);
}

Routine QuarnlyticsApi::NewSession(QuarnlyticsSessionFacts facts,
                                   Success<QuarnlyticsResponseNewSession> callbackSuccess, Failure callbackError) {
    // This is a plain function, not a coroutine: the body is built before it returns, so later
    // changes to the caller's facts have no effect on it.
    return HttpPost<QuarnlyticsResponseNewSession>(BaseURLAPI() + RouteNameNewSession, NewSessionBody(facts),
                                                   std::move(callbackSuccess), std::move(callbackError),
                                                   sessionTimeout);
}

Routine QuarnlyticsApi::HandleRemoteConfig(QuarnText gaid, QuarnText buid, QuarnText deid, QuarnText geid,
                                           QuarnText seid, int seno, QuarnText platform, QuarnText buildVersion,
                                           Success<QuarnlyticsResponseHandleRemoteConfig> callbackSuccess,
                                           Failure callbackError) {
    // Uses the fixed session time-out, not the configurable eventTimeout.
    return HttpPost<QuarnlyticsResponseHandleRemoteConfig>(
        BaseURLAPI() + RouteNameHandleRemoteConfig,
        HandleRemoteConfigBody(gaid, buid, deid, geid, seid, seno, platform, buildVersion),
        std::move(callbackSuccess), std::move(callbackError), sessionTimeout);
}

Routine QuarnlyticsApi::HandleAttribution(QuarnText gaid, QuarnText buid, QuarnText deid, QuarnText seid,
                                          QuarnDictionary eventData,
                                          Success<QuarnlyticsResponseHandleAttribution> callbackSuccess,
                                          Failure callbackError) {
    // The route has no time-out of its own; a hanging host must not hold its sequence for ever.
    return HttpPost<QuarnlyticsResponseHandleAttribution>(
        BaseURLAPI() + RouteNameHandleAttribution, HandleAttributionBody(gaid, buid, deid, seid, eventData),
        std::move(callbackSuccess), std::move(callbackError), CurrentEndpoints().eventTimeout);
}

Routine QuarnlyticsApi::CustomEvent(QuarnText gaid, QuarnText seid, QuarnText eventName, QuarnDictionary eventData,
                                    Success<QuarnlyticsResponseCustomEvent> callbackSuccess, Failure callbackError) {
    // The one request that goes to the events host; the other three use the API host.
    return HttpPost<QuarnlyticsResponseCustomEvent>(BaseURLEvent() + RouteNameCustomEvent,
                                                    CustomEventBody(gaid, seid, eventName, eventData),
                                                    std::move(callbackSuccess), std::move(callbackError),
                                                    CurrentEndpoints().eventTimeout);
}
