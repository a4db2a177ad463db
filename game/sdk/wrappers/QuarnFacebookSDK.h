#pragma once
#include <functional>

#include "game/sdk/hub/IQuarnThirdPartySdk.h"
#include "platform/engine/Behaviour.h"

// The hub's provider for the social SDK (ISocialSdk). In the social stage it starts the SDK, applies
// the privacy settings from the user's consent (limited data use when the user opted out of the sale
// of data) and reports the app's activation. While the SDK covers the game, the game's time stops.
class QuarnFacebookSDK final : public Behaviour, public IQuarnThirdPartySdk {
public:
    static constexpr const char* templateId = "Zk2dWf_8n";

    std::string DpsTemplateIdOrName() const override { return templateId; }
    void Initialize(const QuarnInitializationArguments& arguments) override;

    bool hasConsent() const { return _hasConsent; }

protected:
    void Awake() override;  // registers with the hub

private:
    void ApplyPrivacyAndActivate();

    bool _hasConsent = false;
    std::function<bool()> _funcPrivacyGetCcpaFlag;
};
