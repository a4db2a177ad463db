#pragma once
#include "game/sdk/hub/IQuarnThirdPartySdkAsyncInitialization.h"
#include "game/sdk/hub/QuarnRegistry.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"
#include "platform/engine/Behaviour.h"

// The hub's provider for the app-analytics service (IAppAnalytics), used for analytics only. In the
// analytics stage it runs the service's dependency check, sets collection, the ad-personalization
// property and the user id from the user's consent, and the hub waits until the check has ended (at
// most the settings asset's firebase_dependencyTimeout seconds). A failed check leaves it silent for
// the run. It then forwards level and custom events; event keys have blanks, colons and hyphens
// replaced by underscores.
class QuarnFirebase final : public Behaviour, public IQuarnThirdPartySdkAsyncInitialization {
public:
    static constexpr const char* templateId = "hE7cVt3Mq";

    std::string DpsTemplateIdOrName() const override { return templateId; }
    void Initialize(const QuarnInitializationArguments&) override {}  // never registered
    Routine InitializeAsync(QuarnInitializationArguments arguments) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void CustomEvent(const std::string& key, float value);
    void CustomEvent(const std::string& key, const QuarnDictionary& parameters);  // an empty map sends nothing

    static std::string CleanKey(std::string key);
    bool initialized() const { return _initialized; }
    bool hasConsent() const { return _hasConsent; }

protected:
    void Awake() override;  // registers with the hub

private:
    void LevelEvent(const char* operation, const char* eventName, int level);
    static void Checked(const Ref<QuarnFirebase>& self, const std::string& userId, AppAnalyticsDependencyStatus status);

    bool _initialized = false;
    bool _failed = false;  // the dependency check said the service cannot run
    bool _hasConsent = false;
};
