#pragma once
#include <functional>
#include <optional>
#include <string>

// What the store hands out for one in-app review flow; it is valid for one launch.
struct StoreReviewInfo {
    std::string token;
};

// The store's in-app review service, as the game uses it: ask for a review flow, then launch it. The
// service decides whether anything is shown. Answers come on the main thread, never inside the call.
// Main thread only.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IStoreReview* Current();
    static void SetCurrent(IStoreReview* service);

    // done(error, info): error empty on success; info may be absent even then.
    virtual void RequestReviewFlow(
        std::function<void(const std::string& error, std::optional<StoreReviewInfo> info)> done) = 0;
    // done() once the flow has ended, whatever it showed.
    virtual void LaunchReviewFlow(const StoreReviewInfo& info, std::function<void()> done) = 0;
};
