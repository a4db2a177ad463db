/*
 * Logs and counts the two steps of a review flow and answers them as scripted. The request and
 * launch counts rise inside the call, while endedCount rises only when the launch's answer
 * arrives. A launch logs the token it is given without comparing it with those handed out.
 */
#include "platform/vendors/storereview/StoreReviewStandIn.h"

#include <string>
#include <utility>

StoreReviewStandIn::~StoreReviewStandIn() {
    if (IStoreReview::Current() == this) IStoreReview::SetCurrent(nullptr);
}

void StoreReviewStandIn::RequestReviewFlow(
    std::function<void(const std::string& error, std::optional<StoreReviewInfo> info)> done) {
    ++requestCount;
    nlohmann::ordered_json call;
    call["service"] = "storereview";
    call["call"] = "RequestReviewFlow";
    log.Record(std::move(call));
    // The first request gets "review-1", the second "review-2". Token and giveInfo are fixed here,
    // so a later request or a changed setting does not alter an answer still pending.
    const std::string token = "review-" + std::to_string(requestCount);
    const bool withInfo = giveInfo;
    StandInDelivery::Answer(alive, requestReply,
                            [done = std::move(done), token, withInfo](const std::string& error) {
                                // With giveInfo off, a success arrives as an empty error and no
                                // info. done must be callable here, while LaunchReviewFlow accepts
                                // an empty one.
                                if (!error.empty() || !withInfo) {
                                    done(error, std::nullopt);
                                    return;
                                }
                                done(error, StoreReviewInfo{token});
                            });
}

void StoreReviewStandIn::LaunchReviewFlow(const StoreReviewInfo& info, std::function<void()> done) {
    ++launchCount;
    nlohmann::ordered_json call;
    call["service"] = "storereview";
    call["call"] = "LaunchReviewFlow";
    call["token"] = info.token;
    log.Record(std::move(call));
    int* ended = &endedCount;
    StandInDelivery::Answer(alive, launchReply, [done = std::move(done), ended](const std::string&) {
        ++*ended;
        if (done) done();
    });
}
