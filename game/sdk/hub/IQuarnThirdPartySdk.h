#pragma once
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// The six values the hub hands every provider it initializes, in this order: its five privacy entries
// (any may be empty when no consent provider registered) and its own transform.
struct QuarnInitializationArguments {
    std::function<std::string()> funcPrivacyGetUserId;
    std::function<bool(const std::string&)> funcPrivacyGetConsentByDpsTemplateIdOrName;
    std::function<bool()> funcPrivacyGetCcpaFlag;
    std::function<bool()> funcPrivacyGetCoppaFlag;
    std::function<bool()> funcPrivacyGetAttFlag;
    Ref<Transform> quarnTransform;

    // The answers of the entries, with the safe answer when one is empty: no consent, no flag, no id.
    std::string UserId() const { return funcPrivacyGetUserId ? funcPrivacyGetUserId() : std::string(); }
    bool Consent(const std::string& templateIdOrName) const {
        return funcPrivacyGetConsentByDpsTemplateIdOrName && funcPrivacyGetConsentByDpsTemplateIdOrName(templateIdOrName);
    }
    bool CcpaFlag() const { return funcPrivacyGetCcpaFlag && funcPrivacyGetCcpaFlag(); }
};

// A provider that wraps one outside service for the hub. It asks the consent provider for its consent
// under DpsTemplateIdOrName before it starts its service.
class IQuarnThirdPartySdk {
public:
    virtual ~IQuarnThirdPartySdk() = default;

    virtual std::string DpsTemplateIdOrName() const = 0;
    virtual void Initialize(const QuarnInitializationArguments& arguments) = 0;
};
