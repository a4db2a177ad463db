/*
 * Starts the game-analytics service synchronously in the hub's analytics stage and passes level
 * and single-value custom events to it. Consent is enforced by switching event submission in the
 * service itself, so the event methods check neither consent nor whether Initialize has run. They
 * look the service up on each call and send nothing when there is none. Custom events with a
 * dictionary are not registered for here.
 */
#include "game/sdk/wrappers/QuarnGameAnalytics.h"

#include <cmath>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/gameanalytics/IGameAnalytics.h"

void QuarnGameAnalytics::Awake() {
    QuarnRegistry& hub = Quarn::registry();
    const Ref<QuarnGameAnalytics> self(this);
    hub.ActionsAnalyticsInit.push_back([self](const QuarnInitializationArguments& arguments) {
        if (self) self->Initialize(arguments);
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
}

void QuarnGameAnalytics::Initialize(const QuarnInitializationArguments& arguments) {
    if (Application::isEditor()) return;
    Log::Info(name() + ".Initialize start");
    IGameAnalytics* service = IGameAnalytics::Current();
    _hasConsent = arguments.Consent(templateId);
    // The opt-out wins over consent: with both set, _hasConsent ends up false, so below no user id
    // is set and the service is initialized with false.
    if (arguments.CcpaFlag()) {
        _hasConsent = false;
        if (service) service->SetEnabledEventSubmission(false);
    } else if (service) {
        service->SetEnabledEventSubmission(_hasConsent);
    }
    if (service) {
        // Submission state and custom id are both set before Initialize, so the service starts
        // with them in place. It is started without consent too, with submission already off.
        if (_hasConsent) service->SetCustomId(arguments.UserId());
        service->Initialize(_hasConsent);
    } else {
        Log::Warning(name() + ".Initialize no game-analytics service in this build");
    }
    Log::Info(name() + ".Initialize end");
}

namespace {

// The level number in decimal text is the progression's name, so level 12 is reported as "12".
void Progression(GameAnalyticsProgressionStatus status, int level) {
    if (IGameAnalytics* service = IGameAnalytics::Current()) service->NewProgressionEvent(status, std::to_string(level));
}

}  // namespace

void QuarnGameAnalytics::LevelStart(int level) {
    if (Application::isEditor()) return;
    Log::Info(name() + ".LevelStart level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Start, level);
}

void QuarnGameAnalytics::LevelComplete(int level) {
    if (Application::isEditor()) return;
    Log::Info(name() + ".LevelComplete level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Complete, level);
}

void QuarnGameAnalytics::LevelFail(int level) {
    if (Application::isEditor()) return;
    Log::Info(name() + ".LevelFail level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Fail, level);
}

void QuarnGameAnalytics::CustomEvent(const std::string& key, float value) {
    if (Application::isEditor()) return;
    Log::Info(name() + ".CustomEvent key: " + key + " , value: " + QuarnFloatText(value));
    IGameAnalytics* service = IGameAnalytics::Current();
    if (!service) return;
    // NaN marks an event that has no value; it is sent as nullopt so that NaN never enters the
    // service as a number. Zero is an ordinary value and is sent.
    if (std::isnan(value)) {
        service->NewDesignEvent(key, std::nullopt);
    } else {
        service->NewDesignEvent(key, value);
    }
}
