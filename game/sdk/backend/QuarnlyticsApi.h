#pragma once
#include <functional>
#include <string>

#include "game/sdk/backend/QuarnlyticsResponse.h"
#include "game/sdk/hub/QuarnRegistry.h"
#include "platform/engine/Routine.h"

// Where this deployment's back end lives and how long its exchanges may take.
struct QuarnlyticsEndpoints {
    std::string apiHost;     // "host" or "host:port" (8443 when none is given)
    std::string eventsHost;  // the same for the events host
    std::string certificateAuthorityFile;  // PEM authorities that sign the hosts' certificates; empty: the system's
    int eventTimeout = 10;   // seconds, for the two routes that have no time-out of their own
};

// The application, device and graphics facts of a session request, in the body's order.
struct QuarnlyticsSessionFacts {
    QuarnText gameId;
    QuarnText platform;
    QuarnText buildVersion;
    QuarnText companyName;
    QuarnText productName;
    QuarnText identifier;
    QuarnText buildGuid;
    QuarnText engineVersion;
    QuarnText deviceUniqueIdentifier;
    bool advertisingTrackingEnabled = true;
    QuarnText advertisingId;
    QuarnText installerName;
    QuarnText systemLanguage;
    QuarnText deviceModel;
    QuarnText deviceName;
    QuarnText operatingSystem;
    int systemMemorySize = 0;  // MB
    int processorCount = 0;
    int processorFrequency = 0;  // MHz
    QuarnText processorType;
    QuarnText graphicsDeviceName;
    QuarnText graphicsDeviceType;
    QuarnText graphicsDeviceVendor;
    QuarnText graphicsDeviceVersion;
    int graphicsMemorySize = 0;  // MB
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
};

// The back end's four requests. Each is one POST of a JSON object whose members are all texts (a missing
// text is null, numbers are decimal texts, flags "true" or "false"), with "Content-Type" and "Accept"
// "application/json", over HTTPS with the server's certificate and host name verified. Each operation
// returns a routine that ends when the exchange has ended and one of its callbacks (either may be
// empty) has run. Nothing is retried or queued. Main thread only.
class QuarnlyticsApi {
public:
    QuarnlyticsApi() = delete;

    static constexpr const char* RouteNameNewSession = "/v1/newSession";
    static constexpr const char* RouteNameHandleRemoteConfig = "/v1/handleRemoteConfig";
    static constexpr const char* RouteNameHandleAttribution = "/v1/handleAttribution";
    static constexpr const char* RouteNameCustomEvent = "/v1/customEvent";
    static constexpr int defaultPort = 8443;
    static constexpr int sessionTimeout = 10;  // seconds, the session and remote-configuration requests

    // The hosts of this run (set by the back-end client from the settings asset).
    static void SetEndpoints(QuarnlyticsEndpoints endpoints);
    static const QuarnlyticsEndpoints& endpoints();
    static std::string BaseURLAPI();    // "https://<api host>[:8443]"
    static std::string BaseURLEvent();  // "https://<events host>[:8443]"

    template <class T>
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void(const QuarnlyticsResponse&)>;

    static Routine NewSession(QuarnlyticsSessionFacts facts, Success<QuarnlyticsResponseNewSession> callbackSuccess,
                              Failure callbackError);
    static Routine HandleRemoteConfig(QuarnText gaid, QuarnText buid, QuarnText deid, QuarnText geid, QuarnText seid,
                                      int seno, QuarnText platform, QuarnText buildVersion,
                                      Success<QuarnlyticsResponseHandleRemoteConfig> callbackSuccess,
                                      Failure callbackError);
    static Routine HandleAttribution(QuarnText gaid, QuarnText buid, QuarnText deid, QuarnText seid,
                                     QuarnDictionary eventData,
                                     Success<QuarnlyticsResponseHandleAttribution> callbackSuccess,
                                     Failure callbackError);
    static Routine CustomEvent(QuarnText gaid, QuarnText seid, QuarnText eventName, QuarnDictionary eventData,
                               Success<QuarnlyticsResponseCustomEvent> callbackSuccess, Failure callbackError);

    // The bodies as they are sent, byte for byte.
    static std::string NewSessionBody(const QuarnlyticsSessionFacts& facts);
    static std::string HandleRemoteConfigBody(const QuarnText& gaid, const QuarnText& buid, const QuarnText& deid,
                                              const QuarnText& geid, const QuarnText& seid, int seno,
                                              const QuarnText& platform, const QuarnText& buildVersion);
    static std::string HandleAttributionBody(const QuarnText& gaid, const QuarnText& buid, const QuarnText& deid,
                                             const QuarnText& seid, const QuarnDictionary& eventData);
    static std::string CustomEventBody(const QuarnText& gaid, const QuarnText& seid, const QuarnText& eventName,
                                       const QuarnDictionary& eventData);

    // POSTs bytes to url (time-out in seconds only when above 0). A reply with a 2xx status is read as a
    // T and given to callbackSuccess whatever its "error" member holds; a reply that cannot be read as a
    // T, no connection, a time-out and an error status are logged and reported to callbackError with
    // the reason as Error.
    template <class T>
    static Routine HttpPost(std::string url, std::string bytes, Success<T> callbackSuccess, Failure callbackError,
                            int timeout);
};
