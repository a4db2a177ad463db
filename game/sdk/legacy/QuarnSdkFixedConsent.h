#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/sdk/legacy/QuarnSdkConsentSource.h"

// Answers known at once and fixed: nothing is consented unless set. The stand-in settings file scripts
// it through its "sdkConsent" section: {"sdkConsent": {"consents": {"pJ5yQa1Bu": true, "Rw4sLpYe2":
// false}}}; identifiers left out stay as they were.
class QuarnSdkFixedConsent final : public QuarnSdkConsentSource {
public:
    static constexpr const char* settingsSection = "sdkConsent";

    bool answersKnown = true;
    std::map<std::string, bool> consents;

    bool AreConsentAnswersKnown() const override { return answersKnown; }
    bool GetConsent(const std::string& dpsTemplateIdOrName) const override;

    // Checks a "sdkConsent" section and returns the change it makes; throws std::runtime_error naming
    // what is wrong.
    std::function<void()> ReadSettings(const nlohmann::json& section);
};
