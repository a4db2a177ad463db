/*
 * Turns each analytics call into an ordered JSON object, kept in memory and, while writeToFile is
 * set, appended to the analytics file. Events end in Record, which drops them while submission is
 * off; the other calls end in RecordCall, which ignores that switch. After
 * SubscribeMaxImpressions, paid impressions arrive through RecordImpression and go on to Record
 * like any other event. The mediation service has to be current before that call, or no
 * subscription is made.
 */
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"

#include <cmath>

#include "platform/vendors/AnalyticsEventFile.h"

namespace {

const char* StatusName(GameAnalyticsProgressionStatus status) {
    switch (status) {
        case GameAnalyticsProgressionStatus::Start:
            return "Start";
        case GameAnalyticsProgressionStatus::Complete:
            return "Complete";
        case GameAnalyticsProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // label, a compiler can warn when a new enumerator lacks a case.
    return "Unknown";
}

const char* ActionName(GameAnalyticsAdAction action) {
    switch (action) {
        case GameAnalyticsAdAction::Clicked:
            return "Clicked";
        case GameAnalyticsAdAction::Show:
            return "Show";
        case GameAnalyticsAdAction::FailedShow:
            return "FailedShow";
        case GameAnalyticsAdAction::RewardReceived:
            return "RewardReceived";
        case GameAnalyticsAdAction::Request:
            return "Request";
        case GameAnalyticsAdAction::Loaded:
            return "Loaded";
    }
    return "Unknown";
}

const char* AdTypeName(GameAnalyticsAdType type) {
    switch (type) {
        case GameAnalyticsAdType::Video:
            return "Video";
        case GameAnalyticsAdType::RewardedVideo:
            return "RewardedVideo";
        case GameAnalyticsAdType::Playable:
            return "Playable";
        case GameAnalyticsAdType::Interstitial:
            return "Interstitial";
        case GameAnalyticsAdType::OfferWall:
            return "OfferWall";
        case GameAnalyticsAdType::Banner:
            return "Banner";
    }
    return "Unknown";
}

}  // namespace

GameAnalyticsStandIn::~GameAnalyticsStandIn() {
    if (IGameAnalytics::Current() == this) IGameAnalytics::SetCurrent(nullptr);
}

void GameAnalyticsStandIn::NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                               const std::string& progression01) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "progression";
    event["status"] = StatusName(status);
    event["progression01"] = progression01;
    Record(std::move(event));
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& eventId, std::optional<float> value) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "design";
    event["eventId"] = eventId;
    // An absent value leaves the key out altogether, while infinity or NaN gives "value":null, so
    // a reader of the file can tell the two apart.
    if (value) {
        if (std::isfinite(*value)) {
            event["value"] = *value;
        } else {
            event["value"] = nullptr;
        }
    }
    Record(std::move(event));
}

void GameAnalyticsStandIn::SetEnabledEventSubmission(bool enabled) {
    nlohmann::ordered_json call;
    call["service"] = "gameanalytics";
    call["call"] = "SetEnabledEventSubmission";
    call["enabled"] = enabled;
    // Goes through RecordCall rather than Record, so switching submission back on is logged
    // although the flag is still off at this point.
    RecordCall(std::move(call));
    submission = enabled;
}

void GameAnalyticsStandIn::SetCustomId(const std::string& id) {
    nlohmann::ordered_json call;
    call["service"] = "gameanalytics";
    call["call"] = "SetCustomId";
    // The id's text stays out of the file and the event list; only custom holds it. An empty id is
    // logged as not given, yet still replaces the earlier one.
    call["given"] = !id.empty();
    RecordCall(std::move(call));
    custom = id;
}

void GameAnalyticsStandIn::RecordCall(nlohmann::ordered_json call) {
    // The append has to come before the move, which leaves call without its contents.
    if (writeToFile) AnalyticsEventFile::Append(call);
    recorded.push_back(std::move(call));
}

void GameAnalyticsStandIn::Record(nlohmann::ordered_json event) {
    // The switch is read when the event arrives. A dropped event reaches neither the file nor
    // memory and is not kept for when submission comes back on.
    if (!submission) return;
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

void GameAnalyticsStandIn::Initialize(bool hasConsent) {
    nlohmann::ordered_json call;
    call["service"] = "gameanalytics";
    call["call"] = "Initialize";
    call["hasConsent"] = hasConsent;
    RecordCall(std::move(call));
    // A repeated call is logged again and the latest consent wins.
    isInitialized = true;
    consent = hasConsent;
}

void GameAnalyticsStandIn::NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType adType,
                                      const std::string& adSdkName, const std::string& adPlacement) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "ad";
    event["action"] = ActionName(action);
    event["adType"] = AdTypeName(adType);
    event["adSdkName"] = adSdkName;
    event["adPlacement"] = adPlacement;
    Record(std::move(event));
}

void GameAnalyticsStandIn::SubscribeMaxImpressions() {
    nlohmann::ordered_json call;
    call["service"] = "gameanalytics";
    call["call"] = "SubscribeMaxImpressions";
    RecordCall(std::move(call));
    IAdMediation* mediation = IAdMediation::Current();
    // Without a mediation service the call is still logged, but earlier subscriptions stay
    // untouched because the return comes before Clear.
    if (!mediation) return;
    // Dropping the old subscriptions first keeps a second call from recording each paid impression
    // twice.
    impressions.Clear();
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        // The selector picks this format's revenuePaid notification and returns it by reference,
        // so the subscription attaches to the service's own object and not to a copy. format is
        // captured by value because the loop variable ends with each pass.
        impressions.Add(
            *mediation, [format](AdMediationNotifications & n) -> auto& { return n.Of(format).revenuePaid; },
            [this](const std::string&, const AdInfo& info) { RecordImpression(info); });
    }
}

void GameAnalyticsStandIn::RecordImpression(const AdInfo& info) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "impression";
    event["adNetwork"] = "max";
    event["adFormat"] = AdFormatLabel(info.format);
    event["adUnitId"] = info.adUnitId;
    event["networkName"] = info.networkName;
    event["placement"] = info.placement;
    // JSON has no infinity or NaN, so those become null; unlike a design event's value, the
    // revenue key is present in every impression.
    if (std::isfinite(info.revenue)) {
        event["revenue"] = info.revenue;
    } else {
        event["revenue"] = nullptr;
    }
    Record(std::move(event));
}
