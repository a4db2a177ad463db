#pragma once
#include <memory>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/storereview/IStoreReview.h"

// Our stand-in for the store's in-app review service.
// Does: answers a request as requestReply scripts it (succeeding with a review token, or none when
// giveInfo is off; failing with its error; never answering; throwing), and ends a launched flow as
// launchReply scripts it (a failing launch ends all the same: the flow is over either way). Records
// {"service":"storereview","call":"RequestReviewFlow"} and {"call":"LaunchReviewFlow","token":...} in
// its log and counts the flows that ended. Offline a request fails with the offline error.
// Does not: show anything, rate the game or limit how often a flow may come.
class StoreReviewStandIn final : public IStoreReview {
public:
    StandInReply requestReply;
    StandInReply launchReply;
    bool giveInfo = true;
    StandInCallLog log;

    ~StoreReviewStandIn() override;

    void RequestReviewFlow(
        std::function<void(const std::string& error, std::optional<StoreReviewInfo> info)> done) override;
    void LaunchReviewFlow(const StoreReviewInfo& info, std::function<void()> done) override;

    int requests() const { return requestCount; }
    int launches() const { return launchCount; }
    int flowsEnded() const { return endedCount; }

private:
    int requestCount = 0;
    int launchCount = 0;
    int endedCount = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
