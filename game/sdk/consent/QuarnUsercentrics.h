#pragma once
#include <string>
#include <vector>

#include "game/sdk/legacy/QuarnSdkConsentSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/vendors/consent/IConsentService.h"

// The hub's consent provider over the consent-management service (IConsentService). It runs the consent
// step of the hub's privacy stage: brings the service up, lets it show its dialog when the user's answer
// is still needed, and waits until the answers are known, at most the settings asset's
// usercentrics_consentTimeout seconds (then it goes on with no consent for any service). Afterwards it
// answers the other providers: consent by template id or data-processor name, the user id and the
// privacy flags. It is also the legacy SDK's consent source while it lives (installed when created):
// the legacy start-up waits until the consent step has ended, answers or not. Main thread only.
class QuarnUsercentrics final : public Behaviour, public QuarnSdkConsentSource {
public:
    // The consent step; ends when the answers are known or the wait ran out.
    Routine InitGdpr(Ref<Transform> quarnTransform);
    // No identifier: true. Else the status of the first service consent whose template id or data
    // processor is the identifier; false when none is, also while the answers are not known.
    bool GetConsentByTemplateIdOrName(const std::string& templateIdOrName);
    std::string GetUserId();
    bool GetCcpaFlag();
    bool GetCoppaFlag();
    bool GetAttFlag();

    // The legacy SDK's questions: known once the step has ended (also when its wait ran out).
    bool AreConsentAnswersKnown() const override { return _initializedGdpr || _gaveUp; }
    bool GetConsent(const std::string& dpsTemplateIdOrName) const override;

    bool initializedGdpr() const { return _initializedGdpr; }
    const std::vector<ConsentServiceConsent>& consents() const { return _consents; }

protected:
    void Awake() override;  // registers with the hub

private:
    void TakeAnswers(const std::vector<ConsentServiceConsent>& consents, const char* from);
    bool Lookup(const std::string& templateIdOrName) const;
    float ConsentTimeout() const;

    bool _initializedGdpr = false;
    bool _gaveUp = false;  // the wait ran out: answers that come later are not taken this run
    std::vector<ConsentServiceConsent> _consents;
    bool _attStatus = false;  // nothing asks for app tracking here
};
