#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// One parameter of an app-analytics event: a text, a 64-bit integer or a double.
struct AppAnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// What the service's check of its own dependencies found.
enum class AppAnalyticsDependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdaterequired = 6,
    UnavailableOther = 7,
};

const char* AppAnalyticsDependencyStatusName(AppAnalyticsDependencyStatus status);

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

    // Checks (and where it can, fixes) what the service needs on the device; done may run on any thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(AppAnalyticsDependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // The user's consent to analytics and advertising storage; denied, the service keeps no identifier of
    // the user or the device.
    virtual void SetConsent(bool granted) = 0;
    // The name of the service's default application object.
    virtual std::string DefaultAppName() const = 0;
};
