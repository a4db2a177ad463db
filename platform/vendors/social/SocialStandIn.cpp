/*
 * Records each social SDK call as a JSON object in memory and, while writeToFile is set, in the
 * analytics file. Init leaves its outcome to the scripted reply and keeps the hide callback for
 * SimulateHide, which does nothing until Init has supplied one.
 */
#include "platform/vendors/social/SocialStandIn.h"

#include "platform/vendors/AnalyticsEventFile.h"

SocialStandIn::~SocialStandIn() {
    if (ISocialSdk::Current() == this) ISocialSdk::SetCurrent(nullptr);
}

void SocialStandIn::Record(const char* call, nlohmann::ordered_json details) {
    nlohmann::ordered_json event;
    event["service"] = "social";
    event["call"] = call;
    // Details are copied in after service and call, so those two keys come first; a detail with
    // either name would overwrite it. A call without details passes a null value, which loops zero
    // times.
    for (auto& [key, value] : details.items()) event[key] = value;
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

void SocialStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) {
    Record("init");
    hideCallback = std::move(onHideGame);
    StandInDelivery::Answer(alive, initializeReply, [this, done = std::move(onInitComplete)](const std::string& error) {
        // Set before done runs, so the callback can read IsInitialized to learn the outcome. A
        // failed later attempt also clears an earlier success.
        initialized = error.empty();
        if (!initialized) Record("initFailed", {{"error", error}});
        if (done) done();
    });
}

void SocialStandIn::SetDataProcessingOptions(const std::vector<std::string>& list, int country, int state) {
    options = list;
    Record("setDataProcessingOptions", {{"options", list}, {"country", country}, {"state", state}});
}

void SocialStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLog = enabled;
    Record("setAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void SocialStandIn::SetAdvertiserIDCollectionEnabled(bool enabled) {
    advertiserId = enabled;
    Record("setAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
}

void SocialStandIn::ActivateApp() {
    ++activated;
    Record("activateApp");
}

void SocialStandIn::SimulateHide(bool isGameShown) {
    if (hideCallback) hideCallback(isGameShown);
}
