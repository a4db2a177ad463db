/*
 * Starts app analytics as a coroutine the hub can wait on, then turns the hub's level and custom
 * events into service events. Control splits in two during the start: InitializeAsync polls two
 * flags, while the dependency check ends elsewhere and has Checked set one of them on the main
 * thread. Those flags, _initialized and _failed, are the only link between the two sides. Events
 * that arrive before _initialized is set are dropped, not queued.
 */
#include "game/sdk/wrappers/QuarnFirebase.h"

#include <cstdint>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/log/Log.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"

void QuarnFirebase::Awake() {
    QuarnRegistry& hub = Quarn::registry();
    const Ref<QuarnFirebase> self(this);
    hub.ActionsAnalyticsInitAsync.push_back([self](QuarnInitializationArguments arguments) {
        // An empty Routine stands in when the provider is gone, so the hub still gets something to
        // return from this slot.
        return self ? self->InitializeAsync(std::move(arguments)) : Routine();
    });
    hub.ActionsAnalyticsLevelStart.push_back([self](int level) {
        if (self) self->LevelStart(level);
    });
    hub.ActionsAnalyticsLevelComplete.push_back([self](int level) {
        if (self) self->LevelComplete(level);
    });
    hub.ActionsAnalyticsLevelFail.push_back([self](int level) {
        if (self) self->LevelFail(level);
    });
    hub.ActionsAnalyticsCustomEvent.push_back([self](const std::string& key, float value) {
        if (self) self->CustomEvent(key, value);
    });
    hub.ActionsAnalyticsCustomEventDictionary.push_back([self](const std::string& key, const QuarnDictionary& map) {
        if (self) self->CustomEvent(key, map);
    });
}

// Static with a Ref, because the provider may be destroyed between the start of the check and its
// result; the result is then ignored. Exactly one of the two flags is set on each result that is
// taken.
void QuarnFirebase::Checked(const Ref<QuarnFirebase>& self, const std::string& userId,
                            AppAnalyticsDependencyStatus status) {
    QuarnFirebase* provider = self.Get();
    IAppAnalytics* analytics = IAppAnalytics::Current();
    if (!provider || !analytics) return;
    // Consent settings are applied before the status is looked at, so a refusal reaches the
    // service even when the dependency check failed.
    analytics->SetUserProperty("allow_personalized_ads", provider->_hasConsent ? "YES" : "NO");
    analytics->SetAnalyticsCollectionEnabled(provider->_hasConsent);
    if (provider->_hasConsent) analytics->SetUserId(userId);
    if (status != AppAnalyticsDependencyStatus::Available) {
        Log::Warning(provider->name() + ".InitializeAsync dependency status: " + AppAnalyticsDependencyStatusName(status));
        provider->_failed = true;
        return;
    }
    provider->_initialized = true;
}

Routine QuarnFirebase::InitializeAsync(QuarnInitializationArguments arguments) {
    // Both flags are reset first, so a second start waits for its own check instead of ending on
    // the result of an earlier one.
    _initialized = false;
    _failed = false;
    if (Application::isEditor()) co_return;
    Log::Info(name() + ".InitializeAsync start");
    // Opting out of the sale of data overrides a given consent: consent true with the CCPA flag
    // true gives false.
    _hasConsent = arguments.Consent(templateId) && !arguments.CcpaFlag();
    IAppAnalytics* service = IAppAnalytics::Current();
    if (!service) {
        Log::Warning(name() + ".InitializeAsync no app-analytics service in this build");
        co_return;
    }
    const Ref<QuarnFirebase> self(this);
    // The id is read now and captured by value, because the check's callback can outlive this
    // coroutine. Without consent it stays empty and Checked does not pass it on.
    const std::string userId = _hasConsent ? arguments.UserId() : std::string();
    // The check may end on any thread; its result is taken on the main thread.
    service->CheckAndFixDependenciesAsync([self, userId](AppAnalyticsDependencyStatus status) {
        MainThreadDispatcher::Post([self, userId, status] { Checked(self, userId, status); });
    });

    const auto& settings = Quarn::registry().QuarnConfigObject;
    // With no settings asset, a default-constructed one supplies the timeout.
    const float timeout =
        settings ? settings->firebase_dependencyTimeout() : QuarnConfigObject().firebase_dependencyTimeout();
    float waited = 0.0f;
    while (true) {
        co_await WaitForSeconds(0.1f);
        waited += 0.1f;
        // The flags are tested before the timeout, so a result that arrives during the last wait
        // still counts.
        if (_failed) {
            Log::Warning(name() + ".InitializeAsync end with error!");
            co_return;
        }
        if (_initialized) {
            Log::Info(name() + ".InitializeAsync end");
            co_return;
        }
        // Adding 0.1f repeatedly can land just under the timeout, and the small tolerance avoids
        // one extra wait for that. A timeout of 0.5 ends after the fifth wait; a timeout of 0
        // still waits once.
        if (waited >= timeout - 1e-4f) {
            // The check may still end later; until it does the provider forwards nothing.
            Log::Warning(name() + ".InitializeAsync the dependency check did not end within " + QuarnFloatText(timeout) +
                         " s; the analytics stage goes on without it");
            co_return;
        }
    }
}

std::string QuarnFirebase::CleanKey(std::string key) {
    // "shop: buy-now" becomes "shop__buy_now": each character is replaced on its own, so
    // neighbours are not merged. Different keys can meet in one name, as "a b" and "a-b" both give
    // "a_b".
    for (char& c : key)
        if (c == ' ' || c == ':' || c == '-') c = '_';
    return key;
}

// Shared path of the three level events. The level travels as text, so level 7 is sent as "7" and
// not as a number.
void QuarnFirebase::LevelEvent(const char* operation, const char* eventName, int level) {
    if (Application::isEditor() || !_initialized) return;
    Log::Info(name() + "." + operation + " level: " + std::to_string(level));
    if (IAppAnalytics* service = IAppAnalytics::Current())
        service->LogEvent(eventName, {{"level", std::to_string(level)}});
}

void QuarnFirebase::LevelStart(int level) {
    LevelEvent("LevelStart", "quarn_level_start", level);
}

void QuarnFirebase::LevelComplete(int level) {
    LevelEvent("LevelComplete", "quarn_level_end", level);
}

void QuarnFirebase::LevelFail(int level) {
    LevelEvent("LevelFail", "quarn_level_fail", level);
}

void QuarnFirebase::CustomEvent(const std::string& key, float value) {
    if (Application::isEditor() || !_initialized) return;
    Log::Info(name() + ".CustomEvent key: " + key + " , value: " + QuarnFloatText(value));
    if (IAppAnalytics* service = IAppAnalytics::Current())
        service->LogEvent(CleanKey(key), {{"value", static_cast<double>(value)}});
}

void QuarnFirebase::CustomEvent(const std::string& key, const QuarnDictionary& parameters) {
    if (Application::isEditor() || !_initialized || parameters.empty()) return;
    const std::string cleaned = CleanKey(key);
    std::vector<AppAnalyticsParameter> list;
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        AppAnalyticsParameter parameter{name, std::string()};
        // The pointer form of any_cast matches the exact stored type and gives null otherwise, so
        // a bool is never taken for an int and the order of the tests does not matter. For example
        // true is sent as "True", the int 12 as a 64-bit 12 and 0.5f as the double 0.5. Only the
        // event key is cleaned; parameter names go out as given.
        if (const auto* text = std::any_cast<std::string>(&value)) {
            parameter.value = *text;
        } else if (const auto* chars = std::any_cast<const char*>(&value); chars && *chars) {
            parameter.value = std::string(*chars);
        } else if (const auto* whole = std::any_cast<int>(&value)) {
            parameter.value = static_cast<std::int64_t>(*whole);
        } else if (const auto* wide = std::any_cast<std::int64_t>(&value)) {
            parameter.value = *wide;
        } else if (const auto* single = std::any_cast<float>(&value)) {
            parameter.value = static_cast<double>(*single);
        } else if (const auto* real = std::any_cast<double>(&value)) {
            parameter.value = *real;
        } else if (const auto* flag = std::any_cast<bool>(&value)) {
            parameter.value = std::string(*flag ? "True" : "False");
        } else {
            continue;  // a missing value, or a kind the service has no parameter for
        }
        // The log copy must be filled before the next line moves the parameter away.
        std::visit([&shown, &parameter](const auto& held) { shown[parameter.name] = held; }, parameter.value);
        list.push_back(std::move(parameter));
    }
    // With the replace handler, invalid UTF-8 in a value is written as a replacement character;
    // the default handler would throw from this log line and the event would be lost.
    Log::Info(name() + ".CustomEvent key: " + cleaned + " , dictionary: " +
              shown.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (IAppAnalytics* service = IAppAnalytics::Current()) service->LogEvent(cleaned, list);
}
