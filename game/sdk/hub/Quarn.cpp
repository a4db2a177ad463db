/*
 * Runs the start-up stages in a fixed order and passes the game's analytics, advertisement and
 * remote value requests on to whatever functions the registry holds. The stages share one shape:
 * log, raise the start notification, call the providers, raise the end notification. In the editor
 * the stages still raise their notifications but call no provider. Registry entries are copied
 * before they are called, so a provider may change the registry from inside its own call.
 */
#include "game/sdk/hub/Quarn.h"

#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

QuarnRegistry& Quarn::registry() {
    return Engine::Current().Service<QuarnRegistry>();
}

// The static operations have no object of their own, so they take the log prefix from the
// singleton instance.
const std::string& Quarn::HubName() {
    return Instance().name();
}

void Quarn::AwakeImpl() {
    Log::Info(name() + ".AwakeImpl Initializing Quarn SDK");
}

// Start does not wait for the pipeline: code that needs the providers ready must listen to
// onSdkInitializationEnd.
void Quarn::Start() {
    StartRoutine(Pipeline());
}

// The entries are copied as they stand at this moment, so a privacy provider that registers later
// is not seen through arguments already handed out. The values are matched by position, and the
// three flag entries fill members of one type: swapping them would still compile and give wrong
// answers.
QuarnInitializationArguments Quarn::InitializationArguments() {
    const QuarnRegistry& entries = registry();
    return {entries.FuncPrivacyGetUserId,  entries.FuncPrivacyGetConsentByDpsTemplateIdOrName,
            entries.FuncPrivacyGetCcpaFlag, entries.FuncPrivacyGetCoppaFlag,
            entries.FuncPrivacyGetAttFlag,  Ref<Transform>(&transform())};
}

// [SECTION] Start-up pipeline

Routine Quarn::Pipeline() {
    Log::Info(name() + ".Start start");
    onSdkInitializationStart.Invoke();
    // Privacy has to end before any provider is initialized, because providers ask for their
    // consent as they start. Social and attribution calls are not awaited, so whatever they
    // continue in the background may still be running when mediation begins.
    co_await HandlePrivacy();
    co_await HandleAnalytics();
    HandleSocials();
    HandleAttribution();
    co_await HandleMediation();
    co_await HandleRemoteConfig();
    onSdkInitializationEnd.Invoke();
    Log::Info(name() + ".Start end");
}

Routine Quarn::HandlePrivacy() {
    Log::Info(name() + ".HandlePrivacy start");
    onPrivacyInitializationStart.Invoke();
    co_await HandlePrivacyGdprPopup();
    onPrivacyInitializationEnd.Invoke();
    Log::Info(name() + ".HandlePrivacy end");
}

Routine Quarn::HandlePrivacyGdprPopup() {
    Log::Info(name() + ".HandlePrivacyGdprPopup start");
    onPrivacyGdprPopupStart.Invoke();
    // Copied: a provider registering meanwhile must not change the function under the wait.
    const auto popup = registry().FuncPrivacyGdprPopup;
    // Without a registered consent step, or in the editor, the stage ends without waiting and the
    // pipeline goes on.
    if (!Application::isEditor() && popup) {
        // Every provider wait is bound to a name first: GCC 12 destroys the temporaries of a co_await
        // expression that holds a call twice.
        const Routine consent = popup(Ref<Transform>(&transform()));
        co_await consent;
    }
    onPrivacyGdprPopupEnd.Invoke();
    Log::Info(name() + ".HandlePrivacyGdprPopup end");
}

Routine Quarn::HandleAnalytics() {
    Log::Info(name() + ".HandleAnalytics start");
    onAnalyticsInitializationStart.Invoke();
    if (!Application::isEditor()) {
        // Built once, so all analytics providers get the same privacy entries. The synchronous
        // ones run first, and the asynchronous list is read only after them: an asynchronous
        // provider registered by a synchronous one is still started in this run, while one added
        // during the waits is not.
        const QuarnInitializationArguments arguments = InitializationArguments();
        const auto synchronous = registry().ActionsAnalyticsInit;
        for (const auto& initialize : synchronous)
            if (initialize) initialize(arguments);
        // One after another: the next provider starts only when the one before has ended.
        const auto asynchronous = registry().ActionsAnalyticsInitAsync;
        for (const auto& initialize : asynchronous) {
            if (!initialize) continue;
            const Routine provider = initialize(arguments);
            co_await provider;
        }
    }
    onAnalyticsInitializationEnd.Invoke();
    Log::Info(name() + ".HandleAnalytics end");
}

// No wait happens here, so this is a plain function: the end notification says that the providers
// were called, not that their services are up.
void Quarn::HandleSocials() {
    Log::Info(name() + ".HandleSocials start");
    onSocialsInitializationStart.Invoke();
    if (!Application::isEditor()) {
        const QuarnInitializationArguments arguments = InitializationArguments();
        const auto socials = registry().ActionsSocialsInit;
        for (const auto& initialize : socials)
            if (initialize) initialize(arguments);
    }
    onSocialsInitializationEnd.Invoke();
    Log::Info(name() + ".HandleSocials end");
}

void Quarn::HandleAttribution() {
    Log::Info(name() + ".HandleAttribution start");
    onAttributionInitializationStart.Invoke();
    if (!Application::isEditor()) {
        const auto initialize = registry().ActionAttributionInit;
        if (initialize) initialize(InitializationArguments());
    }
    onAttributionInitializationEnd.Invoke();
    Log::Info(name() + ".HandleAttribution end");
}

Routine Quarn::HandleMediation() {
    Log::Info(name() + ".HandleMediation start");
    onMediationInitializationStart.Invoke();
    if (!Application::isEditor()) {
        const auto initialize = registry().ActionMediationInit;
        const auto initializeAsync = registry().ActionMediationInitAsync;
        // One mediation provider is started at most. If both slots are filled, the synchronous one
        // wins and the asynchronous one is never called.
        if (initialize) {
            initialize(InitializationArguments());
        } else if (initializeAsync) {
            const Routine mediation = initializeAsync(InitializationArguments());
            co_await mediation;
        }
    }
    onMediationInitializationEnd.Invoke();
    Log::Info(name() + ".HandleMediation end");
}

Routine Quarn::HandleRemoteConfig() {
    Log::Info(name() + ".HandleRemoteConfig start");
    onRemoteConfigInitializationStart.Invoke();
    // This stage is the last, so onSdkInitializationEnd is held back until the refresh routine has
    // ended.
    const auto refresh = registry().FunctionRemoteConfigsRefresh;
    if (!Application::isEditor() && refresh) {
        const Routine values = refresh();
        co_await values;
    }
    onRemoteConfigInitializationEnd.Invoke();
    Log::Info(name() + ".HandleRemoteConfig end");
}

// [SECTION] Public operations

namespace {

template <class List, class... Args>
void CallAll(const List& list, const Args&... args) {
    // Adding to the list being walked could invalidate its iterators. With the copy, a listener
    // added during the call first hears the next event.
    const List snapshot = list;  // a listener may register another one meanwhile
    for (const auto& entry : snapshot)
        if (entry) entry(args...);
}

// For a hub object named Quarn and level 3 this gives "Quarn.ANALYTICS_LevelStart start level: 3".
std::string LevelText(const std::string& hub, const char* operation, int level) {
    return hub + "." + operation + " start level: " + std::to_string(level);
}

}  // namespace

void Quarn::ANALYTICS_LevelStart(int level) {
    if (Application::isEditor()) return;
    Log::Info(LevelText(HubName(), "ANALYTICS_LevelStart", level));
    CallAll(registry().ActionsAnalyticsLevelStart, level);
    Log::Info(HubName() + ".ANALYTICS_LevelStart end");
}

void Quarn::ANALYTICS_LevelComplete(int level) {
    if (Application::isEditor()) return;
    Log::Info(LevelText(HubName(), "ANALYTICS_LevelComplete", level));
    CallAll(registry().ActionsAnalyticsLevelComplete, level);
    Log::Info(HubName() + ".ANALYTICS_LevelComplete end");
}

void Quarn::ANALYTICS_LevelFail(int level) {
    if (Application::isEditor()) return;
    Log::Info(LevelText(HubName(), "ANALYTICS_LevelFail", level));
    CallAll(registry().ActionsAnalyticsLevelFail, level);
    Log::Info(HubName() + ".ANALYTICS_LevelFail end");
}

void Quarn::ANALYTICS_CustomEvent(const std::string& key, float value) {
    if (Application::isEditor()) return;
    Log::Info(HubName() + ".ANALYTICS_CustomEvent start key: " + key + " , value: " + QuarnFloatText(value));
    CallAll(registry().ActionsAnalyticsCustomEvent, key, value);
    Log::Info(HubName() + ".ANALYTICS_CustomEvent end");
}

// The two overloads feed separate lists: a listener registered only for float events hears nothing
// of an event sent with a dictionary.
void Quarn::ANALYTICS_CustomEvent(const std::string& key, const QuarnDictionary& parameters) {
    if (Application::isEditor()) return;
    Log::Info(HubName() + ".ANALYTICS_CustomEvent start key: " + key +
              " , parameters: " + QuarnDictionaryText(parameters));
    CallAll(registry().ActionsAnalyticsCustomEventDictionary, key, parameters);
    Log::Info(HubName() + ".ANALYTICS_CustomEvent end");
}

void Quarn::MEDIATION_ShowBanner() {
    if (Application::isEditor()) return;
    Log::Info(HubName() + ".MEDIATION_ShowBanner start");
    // The copy made in the condition lives until the call returns, so the function stays alive
    // even if the provider empties or replaces its slot meanwhile.
    if (const auto show = registry().ActionMediationShowBanner) show();
    Log::Info(HubName() + ".MEDIATION_ShowBanner end");
}

void Quarn::MEDIATION_DestroyBanner() {
    if (Application::isEditor()) return;
    Log::Info(HubName() + ".MEDIATION_DestroyBanner start");
    if (const auto destroy = registry().ActionMediationDestroyBanner) destroy();
    Log::Info(HubName() + ".MEDIATION_DestroyBanner end");
}

// Shared path of the four advertisement operations. The "end" line marks the return of the
// provider's call, not the outcome: a provider may keep the callbacks and answer later.
void Quarn::RunAdOperation(const char* operation, const QuarnAdOperation& slot, QuarnCallback onSuccess,
                           QuarnFailCallback onFail) {
    // In the editor each request succeeds at once, before this call returns, and onFail is never
    // used. A caller that asks for availability and then shows an ad therefore runs through its
    // whole success path without a provider.
    if (Application::isEditor()) {
        if (onSuccess) onSuccess();
        return;
    }
    Log::Info(HubName() + "." + operation + " start");
    // The slot refers into the registry, hence the copy. Both callbacks are moved away here and
    // must not be used after this line.
    if (const QuarnAdOperation call = slot) call(std::move(onSuccess), std::move(onFail));
    Log::Info(HubName() + "." + operation + " end");
}

void Quarn::MEDIATION_HasInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    // The registry is looked up before RunAdOperation makes its editor check, so these four
    // operations need a running Engine in the editor too, unlike the banner calls.
    RunAdOperation("MEDIATION_HasInterstitial", registry().ActionMediationHasInterstitial, std::move(onSuccess),
                   std::move(onFail));
}

void Quarn::MEDIATION_ShowInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    RunAdOperation("MEDIATION_ShowInterstitial", registry().ActionMediationShowInterstitial, std::move(onSuccess),
                   std::move(onFail));
}

void Quarn::MEDIATION_HasRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    RunAdOperation("MEDIATION_HasRewarded", registry().ActionMediationHasRewarded, std::move(onSuccess),
                   std::move(onFail));
}

void Quarn::MEDIATION_ShowRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    RunAdOperation("MEDIATION_ShowRewarded", registry().ActionMediationShowRewarded, std::move(onSuccess),
                   std::move(onFail));
}

// Reached when the answer is neither exactly the requested type nor a number that converts to it.
// Asking for an int when the source holds the real number 3.0 ends here, as does asking for an
// 8-bit integer when it holds 300.
void Quarn::WarnRemoteValueType(const std::string& key) {
    Log::Warning(HubName() + ".REMOTECONFIG_Get key: " + key +
                 " holds a value of another type than the one asked for; the default is used");
}
