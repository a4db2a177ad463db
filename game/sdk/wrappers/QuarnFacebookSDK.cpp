/*
 * Registers one start action with the hub and carries each start through to
 * ApplyPrivacyAndActivate: at once when the SDK is already running, otherwise from the SDK's
 * completion callback. Consent and the CCPA function are kept in members because that callback can
 * come after Initialize has returned and its arguments are gone.
 */
#include "game/sdk/wrappers/QuarnFacebookSDK.h"

#include "game/sdk/hub/Quarn.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/vendors/social/ISocialSdk.h"

void QuarnFacebookSDK::Awake() {
    const Ref<QuarnFacebookSDK> self(this);
    Quarn::registry().ActionsSocialsInit.push_back([self](const QuarnInitializationArguments& arguments) {
        if (self) self->Initialize(arguments);
    });
}

void QuarnFacebookSDK::Initialize(const QuarnInitializationArguments& arguments) {
    if (Application::isEditor()) return;
    _funcPrivacyGetCcpaFlag = arguments.funcPrivacyGetCcpaFlag;
    _hasConsent = arguments.Consent(templateId);
    ISocialSdk* sdk = ISocialSdk::Current();
    if (!sdk) {
        Log::Warning(name() + ".Initialize no social SDK in this build");
        return;
    }
    if (sdk->IsInitialized()) {
        ApplyPrivacyAndActivate();
        return;
    }
    const Ref<QuarnFacebookSDK> self(this);
    sdk->Init(
        [self] {
            QuarnFacebookSDK* provider = self.Get();
            ISocialSdk* started = ISocialSdk::Current();
            // Provider and SDK are looked up afresh here, since either may be gone by the time the
            // callback runs.
            if (!provider || !started) return;
            if (!started->IsInitialized()) {
                Log::Warning(provider->name() + ".Initialize the social SDK failed to initialize");
                return;
            }
            provider->ApplyPrivacyAndActivate();
        },
        [](bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void QuarnFacebookSDK::ApplyPrivacyAndActivate() {
    ISocialSdk* sdk = ISocialSdk::Current();
    if (!sdk) return;
    // The CCPA function is asked here, not in Initialize, so the answer is the one valid at
    // activation. All privacy settings go in before ActivateApp, so the activation is reported
    // under them.
    if (_funcPrivacyGetCcpaFlag && _funcPrivacyGetCcpaFlag()) sdk->SetDataProcessingOptions({"LDU"}, 0, 0);
    sdk->SetAutoLogAppEventsEnabled(_hasConsent);
    sdk->SetAdvertiserIDCollectionEnabled(_hasConsent);
    sdk->ActivateApp();
}
