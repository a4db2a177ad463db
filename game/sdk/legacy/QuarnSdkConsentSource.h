#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

// Where the legacy SDK learns the user's consent answers before it starts any service that could track:
// the start-up waits until AreConsentAnswersKnown, then asks GetConsent under each service's identifier
// and starts the services without tracking where the answer is no. The hub's privacy stage is meant to
// be installed here (SetCurrent) once it runs; until then the run's stand-ins install a
// QuarnSdkFixedConsent. With no source installed the answers count as known and nothing as consented.
// Main thread only.
class QuarnSdkConsentSource {
public:
    // The identifiers under which the services' consent is asked for.
    static constexpr const char* adMediationId = "pJ5yQa1Bu";
    static constexpr const char* gameAnalyticsId = "Rw4sLpYe2";
    static constexpr const char* appAnalyticsId = "hE7cVt3Mq";
    static constexpr const char* attributionId = "tB_6oKr4w";  // the attribution provider's

    virtual ~QuarnSdkConsentSource() = default;

    virtual bool AreConsentAnswersKnown() const = 0;
    // Whether the user consented to the service under the identifier; false while the answers are not
    // known.
    virtual bool GetConsent(const std::string& dpsTemplateIdOrName) const = 0;

    // The installed source, or nullptr. A source that is destroyed while installed uninstalls itself.
    static QuarnSdkConsentSource* Current();
    static void SetCurrent(QuarnSdkConsentSource* source);

    // Over the installed source, with the no-source answers above.
    static bool AnswersKnown();
    static bool HasConsent(const std::string& dpsTemplateIdOrName);

protected:
    QuarnSdkConsentSource() = default;
    void Uninstall() const;
};

// Answers known at once and fixed: nothing is consented unless set. The stand-in settings file scripts
// it through its "sdkConsent" section: {"sdkConsent": {"consents": {"pJ5yQa1Bu": true, "Rw4sLpYe2":
// false}}}; identifiers left out stay as they were.
class QuarnSdkFixedConsent final : public QuarnSdkConsentSource {
public:
    static constexpr const char* settingsSection = "sdkConsent";

    ~QuarnSdkFixedConsent() override { Uninstall(); }

    bool answersKnown = true;
    std::map<std::string, bool> consents;

    bool AreConsentAnswersKnown() const override { return answersKnown; }
    bool GetConsent(const std::string& dpsTemplateIdOrName) const override;

    // Checks a "sdkConsent" section and returns the change it makes; throws std::runtime_error naming
    // what is wrong.
    std::function<void()> ReadSettings(const nlohmann::json& section);
};
