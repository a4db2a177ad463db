/*
 * Connects the platform's consent service to the hub. Awake installs the functions the hub calls;
 * InitGdpr starts the service and polls until TakeAnswers has stored the answers or the time is
 * up; the lookups then search that stored list. Until answers are stored, a named service has no
 * consent. In the editor the service is not used and the getters return fixed values.
 */
#include "game/sdk/consent/QuarnUsercentrics.h"

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void QuarnUsercentrics::Awake() {
    QuarnRegistry& hub = Quarn::registry();
    // The hub's functions capture this reference and test it before each call. When it is empty,
    // the popup yields an empty routine, the flags and consents are false and the user id is an
    // empty text.
    const Ref<QuarnUsercentrics> self(this);
    hub.FuncPrivacyGdprPopup = [self](Ref<Transform> quarnTransform) {
        return self ? self->InitGdpr(std::move(quarnTransform)) : Routine();
    };
    hub.FuncPrivacyGetConsentByDpsTemplateIdOrName = [self](const std::string& templateIdOrName) {
        return self && self->GetConsentByTemplateIdOrName(templateIdOrName);
    };
    hub.FuncPrivacyGetUserId = [self] { return self ? self->GetUserId() : std::string(); };
    hub.FuncPrivacyGetCcpaFlag = [self] { return self && self->GetCcpaFlag(); };
    hub.FuncPrivacyGetCoppaFlag = [self] { return self && self->GetCoppaFlag(); };
    hub.FuncPrivacyGetAttFlag = [self] { return self && self->GetAttFlag(); };
    QuarnSdkConsentSource::SetCurrent(this);
}

float QuarnUsercentrics::ConsentTimeout() const {
    const auto& settings = Quarn::registry().QuarnConfigObject;
    // Without a settings asset the value comes from a default-constructed one, so the default is
    // kept in one place.
    return settings ? settings->usercentrics_consentTimeout() : QuarnConfigObject().usercentrics_consentTimeout();
}

void QuarnUsercentrics::TakeAnswers(const std::vector<ConsentServiceConsent>& consents, const char* from) {
    // The first answers win: a second delivery is ignored without a log line. Answers arriving
    // after the wait ran out are refused too, so the lookups do not switch from no consent to
    // consent in the middle of a run.
    if (_initializedGdpr) return;
    if (_gaveUp) {
        Log::Warning(name() + ".InitGdpr consent answers " + from + " came after the wait ran out; not taken this run");
        return;
    }
    _consents = consents;
    // Ends the polling loop in InitGdpr, which goes on to read _consents.
    _initializedGdpr = true;
    Log::Info(name() + ".InitGdpr consent answers " + from);
}

Routine QuarnUsercentrics::InitGdpr(Ref<Transform> quarnTransform) {
    if (Application::isEditor()) co_return;
    Log::Info(name() + ".InitGdpr start");
    IConsentService* service = IConsentService::Current();
    if (!service) {
        Log::Warning(name() + ".InitGdpr no consent service in this build; no consent for any service");
        co_return;
    }
    const Ref<QuarnUsercentrics> self(this);
    // Both callbacks may run after this routine has given up, so they reach the component through
    // self and test it first. The error callback only logs; the loop below still waits until its
    // time is up.
    service->Initialize(
        [self, service](const ConsentReadyStatus& status) {
            QuarnUsercentrics* provider = self.Get();
            if (!provider) return;
            Log::Info(provider->name() + ".InitGdpr initialization started");
            // Either the dialog is shown and its response brings the answers, or the ones the
            // service already holds are taken at once.
            if (status.shouldCollectConsent) {
                service->ShowFirstLayer([self](const ConsentUserResponse& response) {
                    if (QuarnUsercentrics* dismissed = self.Get()) dismissed->TakeAnswers(response.consents, "from the dialog");
                });
            } else {
                provider->TakeAnswers(status.consents, "from the cache");
            }
        },
        [self](const std::string& message) {
            if (QuarnUsercentrics* provider = self.Get())
                Log::Error(provider->name() + ".InitGdpr consent service error: " + message);
        });

    const float timeout = ConsentTimeout();
    // Adds up the nominal steps, not measured time, so slow frames make the real wait longer than
    // the setting.
    float waited = 0.0f;
    while (!_initializedGdpr) {
        co_await WaitForSeconds(0.1f);
        waited += 0.1f;
        // The flag is tested again because answers may have come during the last step, and they
        // win over the time-out. The small margin absorbs rounding in the repeated sum: a timeout
        // of 1 ends after the tenth step. A timeout of zero still waits one step.
        if (!_initializedGdpr && waited >= timeout - 1e-4f) {
            _gaveUp = true;
            Log::Warning(name() + ".InitGdpr no consent answers within " + QuarnFloatText(timeout) +
                         " s; going on without consent for any service");
            co_return;
        }
    }
    // Done only after answers arrived, and only if both the service's scene object and the hub's
    // transform exist.
    if (GameObject* serviceObject = service->SceneObject().Get()) {
        if (Transform* hub = quarnTransform.Get()) serviceObject->transform().SetParent(hub);
    }
    Log::Info(name() + ".InitGdpr end");
    for (const ConsentServiceConsent& consent : _consents) {
        Log::Info("dataProcessor: " + consent.dataProcessor + " , templateId: " + consent.templateId +
                  " , status: " + Bool(consent.status) + " , version: " + consent.version +
                  " , isEssential: " + Bool(consent.isEssential));
    }
}

bool QuarnUsercentrics::Lookup(const std::string& templateIdOrName) const {
    // An empty name asks about no particular service and counts as consent. Otherwise the name
    // must equal the template id or the processor name exactly, the first match decides, and an
    // unknown name gives false.
    if (templateIdOrName.empty()) return true;
    for (const ConsentServiceConsent& consent : _consents)
        if (consent.templateId == templateIdOrName || consent.dataProcessor == templateIdOrName) return consent.status;
    return false;
}

// Gives the same result as GetConsentByTemplateIdOrName, but without logging it.
bool QuarnUsercentrics::GetConsent(const std::string& dpsTemplateIdOrName) const {
    return Application::isEditor() || Lookup(dpsTemplateIdOrName);
}

bool QuarnUsercentrics::GetConsentByTemplateIdOrName(const std::string& templateIdOrName) {
    if (Application::isEditor()) return true;
    const bool result = Lookup(templateIdOrName);
    Log::Info(name() + ".GetConsentByTemplateIdOrName templateIdOrName: " + templateIdOrName +
              " , result: " + Bool(result));
    return result;
}

std::string QuarnUsercentrics::GetUserId() {
    if (Application::isEditor()) return "-1";
    IConsentService* service = IConsentService::Current();
    // Without a consent service the id is an empty text, which differs from the editor's "-1".
    const std::string id = service ? service->GetControllerId() : std::string();
    Log::Info(name() + ".GetUserId result: " + id);
    return id;
}

bool QuarnUsercentrics::GetCcpaFlag() {
    if (Application::isEditor()) return false;
    IConsentService* service = IConsentService::Current();
    // Without a consent service this counts as not opted out.
    const bool flag = service && service->GetUspOptedOut();
    Log::Info(name() + ".GetCcpaFlag result: " + Bool(flag));
    return flag;
}

// The answer is false in the editor and outside it; only the log line differs.
bool QuarnUsercentrics::GetCoppaFlag() {
    if (Application::isEditor()) return false;
    Log::Info(name() + ".GetCoppaFlag result: " + Bool(false));
    return false;
}

// Returns the stored _attStatus and does not ask the consent service, unlike GetCcpaFlag.
bool QuarnUsercentrics::GetAttFlag() {
    if (Application::isEditor()) return true;
    Log::Info(name() + ".GetAttFlag result: " + Bool(_attStatus));
    return _attStatus;
}
