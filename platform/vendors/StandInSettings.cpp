#include "platform/vendors/StandInSettings.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/attribution/AttributionStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/consent/ConsentStandIn.h"
#include "platform/vendors/social/SocialStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"

namespace {

using json = nlohmann::json;
using Change = std::function<void()>;

// Every entry is read into a change first, so a bad entry late in the file changes nothing at all.
struct Reader {
    // Run in the order they were added. A closure may hold a target by reference but must copy
    // what it read: the Reader method's locals, and the parsed JSON itself, are gone when it runs.
    std::vector<Change> changes;

    // The path is the prefix for messages, ending in a dot or empty at the root, so "consent." and
    // "consents" name 'consent.consents'. at() throws on an absent key; the callers check
    // contains() first.
    static const json& Object(const json& parent, const char* key, const std::string& path) {
        const json& value = parent.at(key);
        if (!value.is_object()) throw std::runtime_error("'" + path + key + "' is not an object");
        return value;
    }

    // Members left out take defaults: an empty object means AtOnce with no delay. A member of the
    // wrong type makes value() throw, which ends the reading like the errors thrown here.
    StandInReply Reply(const json& entry, const std::string& path) {
        if (!entry.is_object()) throw std::runtime_error("'" + path + "' is not an object");
        StandInReply reply;
        const std::string mode = entry.value("reply", std::string("atOnce"));
        if (mode == "atOnce") {
            reply.mode = StandInReplyMode::AtOnce;
        } else if (mode == "afterDelay") {
            reply.mode = StandInReplyMode::AfterDelay;
        } else if (mode == "fail") {
            reply.mode = StandInReplyMode::Fail;
        } else if (mode == "never") {
            reply.mode = StandInReplyMode::Never;
        } else if (mode == "throw") {
            reply.mode = StandInReplyMode::Throw;
        } else {
            throw std::runtime_error("'" + path + ".reply' is \"" + mode + "\"");
        }
        // Accepted with every mode, though StandInDelivery::Answer does not use it for AtOnce,
        // Never or Throw.
        reply.delaySeconds = entry.value("delay", 0.0f);
        if (reply.delaySeconds < 0.0f) throw std::runtime_error("'" + path + ".delay' is negative");
        reply.error = entry.value("error", reply.error);
        return reply;
    }

    // An absent key leaves the target's reply alone, but a present one replaces it whole:
    // {"reply": "fail"} also sets the delay back to 0 and the error to its default text.
    void ReplyInto(const json& section, const char* key, const std::string& path, StandInReply& target) {
        if (!section.contains(key)) return;
        const StandInReply reply = Reply(section.at(key), path + key);
        changes.push_back([&target, reply] { target = reply; });
    }

    // Works with any table that has SetValue(key, text). Flags and numbers are turned into text
    // here, in spellings that RemoteValueText reads back.
    template <class Table>
    void Values(const json& section, const std::string& path, Table& table) {
        if (!section.contains("values")) return;
        const json& values = Object(section, "values", path);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [key, value] : values.items()) {
            if (value.is_string()) {
                texts.emplace_back(key, value.template get<std::string>());
            } else if (value.is_boolean()) {
                texts.emplace_back(key, value.template get<bool>() ? "true" : "false");
            } else if (value.is_number()) {
                // dump() writes the JSON spelling, so 25 becomes "25" and 1.5 becomes "1.5", with
                // no quotes around it.
                texts.emplace_back(key, value.dump());
            } else {
                // Null, arrays and nested objects end here and refuse the whole settings text.
                throw std::runtime_error("'" + path + "values." + key + "' is not a text, number or flag");
            }
        }
        // One change sets the whole group. Nothing is cleared first, so this adds or replaces only
        // the keys named in the settings.
        changes.push_back([&table, texts] {
            for (const auto& [key, text] : texts) table.SetValue(key, text);
        });
    }

    // Names must match in letter case too: "remote" throws. get() throws by itself when the value
    // is not a text.
    static CloudConfigOrigin Origin(const json& value, const std::string& path) {
        const std::string name = value.get<std::string>();
        if (name == "Default") return CloudConfigOrigin::Default;
        if (name == "Cached") return CloudConfigOrigin::Cached;
        if (name == "Remote") return CloudConfigOrigin::Remote;
        throw std::runtime_error("'" + path + "' is \"" + name + "\"");
    }

    void Cloud(const json& root, CloudRemoteConfigStandIn& cloud) {
        const std::string path = "cloudRemoteConfig.";
        const json& section = Object(root, "cloudRemoteConfig", "");
        ReplyInto(section, "initialize", path, cloud.initializeReply);
        ReplyInto(section, "signIn", path, cloud.signInReply);
        ReplyInto(section, "fetch", path, cloud.fetchReply);
        if (section.contains("signedIn")) {
            const bool signedIn = section.at("signedIn").get<bool>();
            changes.push_back([&cloud, signedIn] { cloud.SetSignedIn(signedIn); });
        }
        if (section.contains("origin")) {
            const CloudConfigOrigin origin = Origin(section.at("origin"), path + "origin");
            changes.push_back([&cloud, origin] { cloud.SetOrigin(origin); });
        }
        if (section.contains("fetchOrigin")) {
            const CloudConfigOrigin origin = Origin(section.at("fetchOrigin"), path + "fetchOrigin");
            changes.push_back([&cloud, origin] { cloud.fetchOrigin = origin; });
        }
        Values(section, path, cloud);
    }

    void AppAnalytics(const json& root, AppAnalyticsRemoteConfigStandIn& service) {
        const std::string path = "appAnalyticsRemoteConfig.";
        const json& section = Object(root, "appAnalyticsRemoteConfig", "");
        ReplyInto(section, "fetch", path, service.fetchReply);
        ReplyInto(section, "activate", path, service.activateReply);
        Values(section, path, service);
    }

    void Consent(const json& root, ConsentStandIn& service) {
        const std::string path = "consent.";
        const json& section = Object(root, "consent", "");
        ReplyInto(section, "initialize", path, service.initializeReply);
        if (section.contains("user")) {
            const std::string name = section.at("user").get<std::string>();
            // The starting value already covers "returning", so the chain below only has to refuse
            // other names.
            ConsentUser user = ConsentUser::Returning;
            if (name == "new") {
                user = ConsentUser::New;
            } else if (name == "stored") {
                user = ConsentUser::Stored;
            } else if (name != "returning") {
                throw std::runtime_error("'" + path + "user' is \"" + name + "\"");
            }
            changes.push_back([&service, user] { service.user = user; });
        }
        if (section.contains("dialogAnswer")) {
            const std::string answer = section.at("dialogAnswer").get<std::string>();
            if (answer != "accept" && answer != "deny")
                throw std::runtime_error("'" + path + "dialogAnswer' is \"" + answer + "\"");
            // The comparison is made now, in the capture, so the closure carries a plain bool:
            // true for "accept", false for "deny", the only two answers that get past the check
            // above.
            changes.push_back([&service, accepts = answer == "accept"] { service.dialogAccepts = accepts; });
        }
        if (section.contains("dialogDelay")) {
            const float delay = section.at("dialogDelay").get<float>();
            // Zero is allowed; only a delay below it is refused.
            if (delay < 0.0f) throw std::runtime_error("'" + path + "dialogDelay' is negative");
            changes.push_back([&service, delay] { service.dialogDelay = delay; });
        }
        if (section.contains("consented")) {
            const bool consented = section.at("consented").get<bool>();
            changes.push_back([&service, consented] { service.returningConsents = consented; });
        }
        if (section.contains("consents")) {
            std::map<std::string, bool> consents;
            // Object() returns a reference into the parsed tree, so the loop does not run over a
            // temporary. A status must be a real JSON flag: 1 or "true" makes get<bool>() throw.
            for (const auto& [name, status] : Object(section, "consents", path).items())
                consents[name] = status.get<bool>();
            // Replaces the whole map: a consent the settings do not name is gone afterwards, and
            // an empty object clears them all.
            changes.push_back([&service, consents] { service.cachedConsents = consents; });
        }
        if (section.contains("ccpaOptedOut")) {
            const bool optedOut = section.at("ccpaOptedOut").get<bool>();
            changes.push_back([&service, optedOut] { service.uspOptedOut = optedOut; });
        }
    }

    void Social(const json& root, SocialStandIn& service) {
        const json& section = Object(root, "social", "");
        ReplyInto(section, "initialize", "social.", service.initializeReply);
    }

    void AppAnalyticsService(const json& root, AppAnalyticsStandIn& service) {
        const std::string path = "appAnalytics.";
        const json& section = Object(root, "appAnalytics", "");
        ReplyInto(section, "dependencies", path, service.dependencyReply);
        if (section.contains("dependencyStatus")) {
            const std::string name = section.at("dependencyStatus").get<std::string>();
            std::optional<AppAnalyticsDependencyStatus> status;
            // Looks the name up by trying the enum values 1 to 7 and comparing each with the text
            // AppAnalyticsDependencyStatusName gives, so the settings use that function's
            // spelling. A status numbered outside this range is refused as unknown; a new one
            // above 7 needs a higher bound.
            for (int value = 1; value <= 7; ++value) {
                const auto candidate = static_cast<AppAnalyticsDependencyStatus>(value);
                if (name == AppAnalyticsDependencyStatusName(candidate)) status = candidate;
            }
            if (!status) throw std::runtime_error("'" + path + "dependencyStatus' is \"" + name + "\"");
            // Takes the status out of the optional, which the check above has shown to be filled.
            changes.push_back([&service, failure = *status] { service.dependencyStatus = failure; });
        }
    }

    void GameAnalytics(const json& root, GameAnalyticsRemoteConfigStandIn& service) {
        const std::string path = "gameAnalyticsRemoteConfig.";
        const json& section = Object(root, "gameAnalyticsRemoteConfig", "");
        ReplyInto(section, "ready", path, service.readyReply);
        Values(section, path, service);
    }

    // Reads one plain field. T comes from the target, so the field's own type decides which JSON
    // is accepted; it must be default-constructible and known to the JSON library's get().
    template <class T>
    void Into(const json& section, const char* key, const std::string& path, T& target) {
        if (!section.contains(key)) return;
        const json& value = section.at(key);
        T read;
        try {
            read = value.get<T>();
        } catch (const json::exception&) {
            // The library's message does not name the settings entry, so it is replaced by one
            // with the full path.
            throw std::runtime_error("'" + path + key + "' has the wrong kind of value");
        }
        changes.push_back([&target, read] { target = read; });
    }

    // Shared by the three ad formats. The path grows with each level: "adMediation." and "banner"
    // give "adMediation.banner.", so a bad load delay is reported as
    // 'adMediation.banner.load.delay'.
    void AdUnit(const json& section, const char* key, const std::string& parent, AdUnitScript& script) {
        if (!section.contains(key)) return;
        const std::string path = parent + key + ".";
        const json& unit = Object(section, key, parent);
        ReplyInto(unit, "load", path, script.load);
        ReplyInto(unit, "show", path, script.show);
        Into(unit, "closeRightAway", path, script.closeRightAway);
        Into(unit, "revenue", path, script.revenue);
        Into(unit, "networkName", path, script.networkName);
        if (unit.contains("reward")) {
            const json& reward = Object(unit, "reward", path);
            // Label and amount are separate changes, so a reward that gives only one of them keeps
            // the target's other value.
            Into(reward, "label", path + "reward.", script.reward.label);
            Into(reward, "amount", path + "reward.", script.reward.amount);
        }
    }

    void AdMediation(const json& root, AdMediationStandIn& service) {
        const std::string path = "adMediation.";
        const json& section = Object(root, "adMediation", "");
        ReplyInto(section, "initialize", path, service.initializeReply);
        if (section.contains("consentDialogState")) {
            const std::string name = section.at("consentDialogState").get<std::string>();
            // As with the consent user, the starting value stands for its own name, and any name
            // outside the three throws.
            AdConsentDialogState state = AdConsentDialogState::Unknown;
            if (name == "Applies") {
                state = AdConsentDialogState::Applies;
            } else if (name == "DoesNotApply") {
                state = AdConsentDialogState::DoesNotApply;
            } else if (name != "Unknown") {
                throw std::runtime_error("'" + path + "consentDialogState' is \"" + name + "\"");
            }
            changes.push_back([&service, state] { service.consentDialogState = state; });
        }
        Into(section, "countryCode", path, service.countryCode);
        AdUnit(section, "banner", path, service.banner);
        AdUnit(section, "interstitial", path, service.interstitial);
        AdUnit(section, "rewarded", path, service.rewarded);
    }

    // The conversion reply and its data are independent entries: either can be given without
    // touching the other.
    void Attribution(const json& root, AttributionStandIn& service) {
        const json& section = Object(root, "attribution", "");
        Into(section, "adid", "attribution.", service.adid);
        ReplyInto(section, "conversion", "attribution.", service.conversionReply);
        Into(section, "conversionData", "attribution.", service.conversionData);
    }

    void AdvertisingId(const json& root, AdvertisingIdStandIn& service) {
        const std::string path = "advertisingId.";
        const json& section = Object(root, "advertisingId", "");
        // Written field by field, so settings with only an id leave the tracking limit and the
        // failure as they are.
        Into(section, "id", path, service.info.id);
        Into(section, "limitAdTracking", path, service.info.limitAdTrackingEnabled);
        Into(section, "failure", path, service.failure);
    }
};

}  // namespace

namespace StandInSettings {

// Returns true when the text was read and its changes were run, even if it held no section for the
// given targets. Top-level names that match nothing are ignored without a message.
bool ApplyText(const std::string& text, const std::string& source, const StandInTargets& targets) {
    Reader reader;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the text is not one object");
        // Reachability is global rather than one of the targets, so this applies whatever the
        // targets are. The flag is inverted: offline true means not reachable. Without the entry,
        // reachability stays as it is.
        if (root.contains("offline")) {
            const bool offline = root.at("offline").get<bool>();
            reader.changes.push_back([offline] { Reachability::SetInternetReachable(!offline); });
        }
        // A null target skips its section unread, so mistakes inside that section neither show nor
        // stop the rest. The same holds for the targets below.
        if (targets.cloud && root.contains("cloudRemoteConfig")) reader.Cloud(root, *targets.cloud);
        if (targets.appAnalyticsRemoteConfig && root.contains("appAnalyticsRemoteConfig"))
            reader.AppAnalytics(root, *targets.appAnalyticsRemoteConfig);
        if (targets.gameAnalyticsRemoteConfig && root.contains("gameAnalyticsRemoteConfig"))
            reader.GameAnalytics(root, *targets.gameAnalyticsRemoteConfig);
        if (targets.consent && root.contains("consent")) reader.Consent(root, *targets.consent);
        if (targets.social && root.contains("social")) reader.Social(root, *targets.social);
        if (targets.appAnalytics && root.contains("appAnalytics"))
            reader.AppAnalyticsService(root, *targets.appAnalytics);
        if (targets.adMediation && root.contains("adMediation"))
            reader.AdMediation(root, *targets.adMediation);
        if (targets.attribution && root.contains("attribution"))
            reader.Attribution(root, *targets.attribution);
        if (targets.advertisingId && root.contains("advertisingId"))
            reader.AdvertisingId(root, *targets.advertisingId);
        // Further sections bring their own reader, which is called now and hands back the change
        // to run later. It must not alter anything itself, or a later bad entry would leave that
        // alteration in place.
        for (const auto& [name, read] : targets.sections) {
            if (!root.contains(name) || !read) continue;
            if (!root.at(name).is_object()) throw std::runtime_error("'" + name + "' is not an object");
            // A reader may return an empty change for nothing to do; it is dropped here because
            // calling an empty std::function throws.
            if (auto change = read(root.at(name))) reader.changes.push_back(std::move(change));
        }
    } catch (const std::exception& error) {
        // Reached for malformed JSON, for wrong types and for the errors Reader throws, as all of
        // them derive from std::exception. The collected changes are dropped without running.
        Log::Error("Stand-in settings " + source + ": " + error.what() + "; nothing was changed");
        return false;
    }
    // Runs outside the try: a change that threw would reach the caller with the earlier ones
    // already made, so whatever can fail belongs in the reading above.
    for (const auto& change : reader.changes) change();
    return true;
}

// The path doubles as the source name in log messages. An empty file opens well enough but arrives
// as empty text, which json::parse refuses, so the result is false.
bool ApplyFile(const std::string& path, const StandInTargets& targets) {
    std::ifstream file(path);
    if (!file) {
        Log::Error("Stand-in settings " + path + ": the file cannot be read; nothing was changed");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return ApplyText(text.str(), path, targets);
}

}  // namespace StandInSettings
