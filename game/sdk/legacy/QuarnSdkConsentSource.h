#pragma once
#include <string>

// Where the legacy SDK learns the user's consent answers before it starts any service that could track:
// the start-up waits until AreConsentAnswersKnown, then asks GetConsent under each service's identifier
// and starts the services without tracking where the answer is no. The hub's consent provider
// (QuarnUsercentrics) installs itself here (SetCurrent) when it runs; runs without it install a
// QuarnSdkFixedConsent. With no source installed the answers count as known and nothing as consented.
// Main thread only.
class QuarnSdkConsentSource {
public:
    // The identifiers under which the services' consent is asked for.
    static constexpr const char* adMediationId = "pJ5yQa1Bu";
    static constexpr const char* gameAnalyticsId = "Rw4sLpYe2";
    static constexpr const char* appAnalyticsId = "hE7cVt3Mq";
    static constexpr const char* attributionId = "tB_6oKr4w";  // the attribution provider's

    virtual ~QuarnSdkConsentSource() { Uninstall(); }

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
