#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One parameter of an app-analytics event: a text, a 64-bit integer or a double.
struct AppAnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The app-analytics service's event logging, as the SDK uses it. Main thread only.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAppAnalytics* Current();
    static void SetCurrent(IAppAnalytics* service);

    // The parameters in the order given; an empty list logs the event without parameters.
    virtual void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) = 0;
};
