#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class AdMediationStandIn;
class AdvertisingIdStandIn;
class AppAnalyticsRemoteConfigStandIn;
class AttributionStandIn;
class CloudRemoteConfigStandIn;
class GameAnalyticsRemoteConfigStandIn;
class ConsentStandIn;
class SocialStandIn;
class AppAnalyticsStandIn;

// Reads a section that code above the platform scripts (a stand-in of its own): it checks the section
// and returns the change to make, or throws std::runtime_error saying what is wrong.
using StandInSectionReader = std::function<std::function<void()>(const nlohmann::json& section)>;

// The stand-ins a run scripts from one local JSON file. Any of them may be null; its section is skipped.
struct StandInTargets {
    CloudRemoteConfigStandIn* cloud = nullptr;
    AppAnalyticsRemoteConfigStandIn* appAnalyticsRemoteConfig = nullptr;
    GameAnalyticsRemoteConfigStandIn* gameAnalyticsRemoteConfig = nullptr;
    ConsentStandIn* consent = nullptr;
    SocialStandIn* social = nullptr;
    AppAnalyticsStandIn* appAnalytics = nullptr;
    AdMediationStandIn* adMediation = nullptr;
    AttributionStandIn* attribution = nullptr;
    AdvertisingIdStandIn* advertisingId = nullptr;
    // Further sections by name, read only when the file has them.
    std::vector<std::pair<std::string, StandInSectionReader>> sections;
};

// Scripts the stand-ins from a settings text such as:
//   {
//     "offline": false,
//     "cloudRemoteConfig": {"signedIn": false, "origin": "Cached", "fetchOrigin": "Remote",
//                           "initialize": {"reply": "atOnce"}, "signIn": {"reply": "afterDelay", "delay":
//                           0.5}, "fetch": {"reply": "fail", "error": "server busy"}, "values":
//                           {"money_pile_amounts": "100,200"}},
//     "appAnalyticsRemoteConfig": {"fetch": {"reply": "never"}, "activate": {"reply": "atOnce"},
//                                  "values": {"rw_activation_percentage": 25}},
//     "gameAnalyticsRemoteConfig": {"ready": {"reply": "afterDelay", "delay": 2}, "values": {"upgradegroup":
//     "A"}},
//     "consent": {"user": "new", "dialogAnswer": "deny", "dialogDelay": 1, "initialize": {"reply": "atOnce"},
//                 "consented": true, "consents": {"pJ5yQa1Bu": false}, "ccpaOptedOut": false},
//     "social": {"initialize": {"reply": "fail", "error": "no app id"}},
//     "appAnalytics": {"dependencies": {"reply": "fail"}, "dependencyStatus": "UnavailableMissing"},
//     "adMediation": {"initialize": {"reply": "afterDelay", "delay": 1}, "consentDialogState": "Applies",
//                     "rewarded": {"load": {"reply": "afterDelay", "delay": 3}, "show": {"reply": "fail",
//                                  "error": "video broken"}, "closeRightAway": true, "reward": {"label":
//                                  "Coins", "amount": 5}, "revenue": 0.02, "networkName": "Network A"},
//                     "interstitial": {"load": {"reply": "never"}}, "banner": {"load": {"reply": "fail"}}},
//     "attribution": {"adid": "device-7", "conversion": {"reply": "fail", "error": "no network"},
//                     "conversionData": "{\"af_status\":\"Non-organic\"}"},
//     "advertisingId": {"id": "6f1c9a52-0000-4b08-a5c4-92e0d7b31f6a", "limitAdTracking": true,
//                       "failure": "service missing"}
//   }
// "consent.user" is "returning" (cached answers: "consented" for every service, "consents" by template id
// or data processor name), "new" (the dialog asks; headless it answers "dialogAnswer", "accept" or "deny",
// after "dialogDelay" seconds) or "stored" (what an earlier dialog left in the key-value store).
// "reply" is one of "atOnce", "afterDelay", "fail", "never", "throw"; "offline": true makes the device
// unreachable (Reachability). An advertisement's "show" reply "atOnce" or "afterDelay" displays it. Values
// may be texts, numbers or flags; they are kept as texts. Absent entries leave the stand-in as it was.
// Applied whole or not at all: a text that is not JSON, or an entry of the wrong kind, is logged ("Stand-in
// settings <source>: ...") and changes nothing.
namespace StandInSettings {
bool ApplyText(const std::string& text, const std::string& source, const StandInTargets& targets);
bool ApplyFile(const std::string& path, const StandInTargets& targets);  // a missing file is logged too
}  // namespace StandInSettings
