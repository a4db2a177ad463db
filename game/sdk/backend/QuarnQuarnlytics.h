#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/sdk/backend/QuarnlyticsApi.h"
#include "game/sdk/hub/IQuarnThirdPartySdkAsyncInitialization.h"
#include "platform/engine/Behaviour.h"

// The hub's provider for the publisher's own back end. When created (and only when the settings
// asset's quarnlytics_isEnabled is true) it registers with the hub: it opens a session in the analytics
// stage, fetches the remote values in the remote-configuration stage, and turns level events, custom
// events, ad revenue reports and attribution reports into requests of QuarnlyticsApi. Until the session
// has answered, and for the whole run after a failed session, it sends nothing: what cannot be sent at
// once is dropped. Main thread only.
class QuarnQuarnlytics final : public Behaviour, public IQuarnThirdPartySdkAsyncInitialization {
public:
    static constexpr const char* consentName = "Quarnlytics";

    std::string DpsTemplateIdOrName() const override { return consentName; }
    void Initialize(const QuarnInitializationArguments&) override {}  // never registered
    // The session: ends when the back end has answered or the request failed.
    Routine InitializeAsync(QuarnInitializationArguments arguments) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void CustomEvent(const std::string& key, float value);  // NaN: an empty map
    void CustomEvent(const std::string& key, const QuarnDictionary& parameters);
    void HandleAttribution(const QuarnDictionary& parameters);
    void OnAdRevenueEarnedIronsource(const QuarnAdRevenue& revenue);
    void OnAdRevenueEarnedMax(const QuarnAdRevenue& revenue);
    void OnAttributionChangedAdjust(const QuarnAdjustAttribution& attribution);
    void OnAttributionChangedAppsflyer(const std::string& key, const std::string& value, const std::string& type);
    Routine RefreshRemoteConfigs();
    // The remote value under key (a text as std::string, a flag as bool, a whole number as std::int64_t,
    // another number as double, an object or array as nlohmann::json), else defaultValue; also before
    // any remote values arrived.
    std::any GetRemoteConfig(const std::string& key, const std::any& defaultValue) const;

    // The session answered and the client sends (the back end is on and the session did not fail).
    bool maySend() const { return MaySend(); }

protected:
    void Awake() override;  // registers with the hub

private:
    bool Enabled() const;
    bool MaySend() const;
    void CollectFacts();
    void SendCustomEvent(const std::string& key, const QuarnDictionary& parameters);
    Routine CustomEventSequence(std::string key, QuarnDictionary parameters);
    Routine HandleAttributionSequence(QuarnDictionary parameters);

    bool _hasConsent = false;
    bool _initialized = false;
    bool _initializedWithErrors = false;
    QuarnText _gaid, _buid, _deid, _geid, _seid;
    int _seno = 0;
    bool _t = false;
    QuarnText _exid, _exidx;
    std::optional<nlohmann::ordered_json> _rc;  // none until a remote-configuration reply arrived
    QuarnlyticsSessionFacts facts;             // the application, device and graphics facts
};
