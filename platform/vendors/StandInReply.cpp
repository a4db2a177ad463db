/*
 * Turns a scripted reply into a later callback: Answer() settles the outcome, Deliver() the
 * moment.
 */
#include "platform/vendors/StandInReply.h"

#include <stdexcept>

#include "platform/engine/MainThreadDispatcher.h"
#include "platform/network/Reachability.h"
#include "platform/tween/Tweens.h"

namespace StandInDelivery {

void Deliver(const std::weak_ptr<void>& owner, float delaySeconds, std::function<void()> answer) {
    auto guarded = [owner, answer = std::move(answer)] {
        // Checked when the answer runs, since the owner may go away during the wait.
        if (!owner.expired()) answer();
    };
    if (delaySeconds > 0.0f) {
        // Network answers do not care about the game's time scale.
        Tweens::DelayedCall(delaySeconds, std::move(guarded), true);
    } else {
        MainThreadDispatcher::Post(std::move(guarded));
    }
}

void Answer(const std::weak_ptr<void>& owner, const StandInReply& reply,
            std::function<void(const std::string& error)> done) {
    if (reply.mode == StandInReplyMode::Never) return;
    if (reply.mode == StandInReplyMode::Throw) throw std::runtime_error(reply.error);
    std::string error;
    // Reachability is read at the request, not at delivery. Offline wins over a scripted Fail, but
    // Never and Throw have already left by here.
    if (!Reachability::IsInternetReachable()) {
        error = standInOfflineError;
    } else if (reply.mode == StandInReplyMode::Fail) {
        error = reply.error.empty() ? "stand-in failure" : reply.error;
    }
    // AtOnce ignores delaySeconds; Fail with 0 takes the same next-frame path.
    const float delay = reply.mode == StandInReplyMode::AtOnce ? 0.0f : reply.delaySeconds;
    Deliver(owner, delay, [done = std::move(done), error] { done(error); });
}

}  // namespace StandInDelivery
