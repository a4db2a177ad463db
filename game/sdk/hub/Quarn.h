#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "game/sdk/hub/QuarnRegistry.h"
#include "game/sdk/hub/QuarnSingleton.h"
#include "platform/engine/CallbackList.h"
#include "platform/log/Log.h"

// The hub of the publisher SDK. It knows no service itself: providers write their operations into the
// registry when they are created, and the hub calls what the registry holds. When its component starts
// it runs the start-up pipeline once, as a routine: privacy, analytics, social, attribution, mediation
// and remote configuration, each stage between its start and end notifications, waiting where a
// provider returns a routine; QuarnInitializer loads the loading scene when it has ended. The public
// operations fan out to the registered providers; only the demo panel calls them (the game goes
// through the legacy facade). Every operation logs "<hub object>.<operation> ...". Main thread only.
class Quarn final : public QuarnSingleton<Quarn> {
public:
    static constexpr const char* typeName = "Quarn";

    // The run's registry (see QuarnRegistry). Needs a running Engine.
    static QuarnRegistry& registry();

    // [SECTION] Notifications, in the order the table of the hub lists them; content and code add to them.
    CallbackList<> onSdkInitializationStart;
    CallbackList<> onPrivacyInitializationStart;
    CallbackList<> onPrivacyGdprPopupStart;
    CallbackList<> onPrivacyGdprPopupEnd;
    CallbackList<> onPrivacyAttPopupStart;  // never raised: there is no tracking prompt
    CallbackList<> onPrivacyAttPopupEnd;    // never raised
    CallbackList<> onPrivacyInitializationEnd;
    CallbackList<> onAttributionInitializationStart;
    CallbackList<> onAttributionInitializationEnd;
    CallbackList<> onSocialsInitializationStart;
    CallbackList<> onSocialsInitializationEnd;
    CallbackList<> onMediationInitializationStart;
    CallbackList<> onMediationInitializationEnd;
    CallbackList<> onRemoteConfigInitializationStart;
    CallbackList<> onRemoteConfigInitializationEnd;
    CallbackList<> onAnalyticsInitializationStart;
    CallbackList<> onAnalyticsInitializationEnd;
    CallbackList<> onSdkInitializationEnd;

    // [SECTION] Public operations
    static void ANALYTICS_LevelStart(int level);
    static void ANALYTICS_LevelComplete(int level);
    static void ANALYTICS_LevelFail(int level);
    static void ANALYTICS_CustomEvent(const std::string& key, float value);
    static void ANALYTICS_CustomEvent(const std::string& key, const QuarnDictionary& parameters);

    static void MEDIATION_ShowBanner();
    static void MEDIATION_DestroyBanner();
    // An empty slot calls neither callback.
    static void MEDIATION_HasInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail);
    static void MEDIATION_ShowInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail);
    static void MEDIATION_HasRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail);
    static void MEDIATION_ShowRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail);

    // The remote value under key as a T, or defaultValue: when no source registered its getter, when the
    // source has none, and when the answer is of another type (logged as a warning, since a bad remote
    // value must not end its caller). A JSON number carries no width, so for a numeric T a stored number
    // that T holds exactly counts as a T.
    template <class T>
    static T REMOTECONFIG_Get(const std::string& key, T defaultValue);

    // The providers' view of the hub's privacy entries and transform.
    QuarnInitializationArguments InitializationArguments();

protected:
    void AwakeImpl() override;
    void Start() override;

private:
    Routine Pipeline();
    Routine HandlePrivacy();
    Routine HandlePrivacyGdprPopup();
    Routine HandleAnalytics();
    void HandleSocials();
    void HandleAttribution();
    Routine HandleMediation();
    Routine HandleRemoteConfig();

    static const std::string& HubName();
    static void RunAdOperation(const char* operation, const QuarnAdOperation& slot, QuarnCallback onSuccess,
                               QuarnFailCallback onFail);
    static void WarnRemoteValueType(const std::string& key);
    template <class T>
    static bool NumberAs(const std::any& answer, T& value);
};

template <class T>
bool Quarn::NumberAs(const std::any& answer, T& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A fraction is no whole number, even 3.0 as the back end wrote it.
        const auto* whole = std::any_cast<std::int64_t>(&answer);
        if (!whole || !std::in_range<T>(*whole)) return false;
        value = static_cast<T>(*whole);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const auto* whole = std::any_cast<std::int64_t>(&answer)) {
            value = static_cast<T>(*whole);
            return true;
        }
        if (const auto* real = std::any_cast<double>(&answer)) {
            value = static_cast<T>(*real);
            return true;
        }
    }
    return false;
}

template <class T>
T Quarn::REMOTECONFIG_Get(const std::string& key, T defaultValue) {
    const auto& getter = registry().FunctionRemoteConfigsGet;
    if (!getter) return defaultValue;
    const std::any answer = getter(key, std::any(defaultValue));
    if (const T* value = std::any_cast<T>(&answer)) return *value;
    T number = defaultValue;
    if (NumberAs(answer, number)) return number;
    WarnRemoteValueType(key);
    return defaultValue;
}
