#pragma once
#include <string>

class CloudRemoteConfigStandIn;
class AppAnalyticsRemoteConfigStandIn;
class GameAnalyticsRemoteConfigStandIn;
class ConsentStandIn;
class SocialStandIn;
class AppAnalyticsStandIn;

// The stand-ins a run scripts from one local JSON file. Any of them may be null; its section is skipped.
struct StandInTargets {
    CloudRemoteConfigStandIn* cloud = nullptr;
    AppAnalyticsRemoteConfigStandIn* appAnalyticsRemoteConfig = nullptr;
    GameAnalyticsRemoteConfigStandIn* gameAnalyticsRemoteConfig = nullptr;
    ConsentStandIn* consent = nullptr;
    SocialStandIn* social = nullptr;
    AppAnalyticsStandIn* appAnalytics = nullptr;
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
//     "appAnalytics": {"dependencies": {"reply": "fail"}, "dependencyStatus": "UnavailableMissing"}
//   }
// "consent.user" is "returning" (cached answers: "consented" for every service, "consents" by template id
// or data processor name), "new" (the dialog asks; headless it answers "dialogAnswer", "accept" or "deny",
// after "dialogDelay" seconds) or "stored" (what an earlier dialog left in the key-value store).
// "reply" is one of "atOnce", "afterDelay", "fail", "never", "throw"; "offline": true makes the device
// unreachable (Reachability). Values may be texts, numbers or flags; they are kept as texts. Absent
// entries leave the stand-in as it was. Applied whole or not at all: a text that is not JSON, or an
// entry of the wrong kind, is logged ("Stand-in settings <source>: ...") and changes nothing.
namespace StandInSettings {
bool ApplyText(const std::string& text, const std::string& source, const StandInTargets& targets);
bool ApplyFile(const std::string& path, const StandInTargets& targets);  // a missing file is logged too
}  // namespace StandInSettings
