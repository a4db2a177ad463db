#pragma once
#include <functional>
#include <optional>
#include <string>

enum class AttributionEnvironment {
    Sandbox = 0,
    Production = 1,
};

enum class AttributionLogLevel {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Assert = 5,
    Suppress = 6,
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    // Receives the service's own log lines at logLevel and above; they never hold the app token.
    std::function<void(const std::string&)> logDelegate;
    // The user's consent to measurement. Without it the service keeps no device id and sends nothing that
    // identifies the device.
    bool measurementConsent = false;
};

// One advertisement impression's earnings.
struct AttributionAdRevenue {
    std::string source;  // the mediation service's revenue source name
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

// The install-attribution service as the SDK drives it. Main thread only.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAttribution* Current();
    static void SetCurrent(IAttribution* service);

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    // The service's device id; none before it has one (or without measurement consent).
    virtual std::optional<std::string> GetAdid() const = 0;
};
