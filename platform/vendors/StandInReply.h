#pragma once
#include <functional>
#include <memory>
#include <string>

// How a stand-in answers one kind of request: the script tests and the stand-in settings file give it.
enum class StandInReplyMode {
    AtOnce,      // succeeds in the next frame
    AfterDelay,  // succeeds once delaySeconds of real time have passed
    Fail,        // fails with error, after delaySeconds (0: the next frame)
    Never,       // never answers
    Throw,       // throws std::runtime_error(error) inside the call itself
};

struct StandInReply {
    StandInReplyMode mode = StandInReplyMode::AtOnce;
    float delaySeconds = 0.0f;
    std::string error = "stand-in failure";
};

// The error text of a request that a stand-in refused because the device is offline.
inline constexpr const char* standInOfflineError = "no internet connection";

// Runs a stand-in's answer on the main thread, never inside the request that asked for it: after
// delaySeconds of unscaled time (a delayed call), or at the start of the next frame when the delay is 0.
// Nothing runs once the owner token has expired, so a destroyed stand-in answers nobody.
namespace StandInDelivery {
void Deliver(const std::weak_ptr<void>& owner, float delaySeconds, std::function<void()> answer);
}

// Carries out one scripted request: Never drops it, Throw throws at once, and every other mode calls
// done(error) later through Deliver, with an empty error on success. Offline (Reachability) the request
// fails with standInOfflineError after the scripted delay.
namespace StandInDelivery {
void Answer(const std::weak_ptr<void>& owner, const StandInReply& reply,
            std::function<void(const std::string& error)> done);
}
