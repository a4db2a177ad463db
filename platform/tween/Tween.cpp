/*
 * Implements the tween handle: each call locks the weak reference, gives up quietly if the tween
 * has ended, and otherwise reads or changes the shared core. Two guards log a warning and refuse:
 * OwnControls protects members of a sequence from being steered on their own, and TimingOpen
 * protects settings that fix the tween's timing. Copies of a handle share one core, so a change
 * through one shows in all.
 */
#include "platform/tween/Tween.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/tween/detail/TweenCore.h"

namespace {

// The core when the handle still points at a running tween; null for an inert handle.
std::shared_ptr<TweenCore> Running(const std::shared_ptr<TweenCore>& core) {
    // A core can be marked ended while something still holds it, so a successful lock is not
    // enough. The returned shared_ptr keeps the core alive for the whole call, even if a callback
    // drops the other owners.
    return core && !core->ended ? core : nullptr;
}

// Controls belong to the outermost sequence; on a member they are refused.
bool OwnControls(const TweenCore& core, const char* operation) {
    if (!core.parent) return true;
    Log::Warning(std::string("Tween.") + operation +
                 " refused: the tween is inside a sequence; use the sequence");
    return false;
}

// Stricter than OwnControls: a tween that stands alone is refused too once its timing is locked.
bool TimingOpen(const TweenCore& core, const char* operation) {
    if (!core.TimingLocked()) return true;
    Log::Warning(
        std::string("Tween.") + operation +
        " refused: the tween has started or is in a sequence; set it in the call that makes the tween");
    return false;
}

}  // namespace

bool Tween::IsActive() const {
    return Running(Lock()) != nullptr;
}

bool Tween::IsPaused() const {
    const auto tween = Running(Lock());
    // An inert handle reads as not paused.
    return tween && tween->paused;
}

void Tween::Kill(bool complete) {
    const auto tween = Running(Lock());
    if (!tween || !OwnControls(*tween, "Kill")) return;
    if (complete)
        tween->Complete();
    else
        tween->Kill(false);
}

void Tween::Complete() {
    const auto tween = Running(Lock());
    if (!tween || !OwnControls(*tween, "Complete")) return;
    tween->Complete();
}

void Tween::Pause() {
    const auto tween = Running(Lock());
    // The null test comes first, so an ended tween is ignored without a warning.
    if (tween && OwnControls(*tween, "Pause")) tween->paused = true;
}

void Tween::Play() {
    const auto tween = Running(Lock());
    if (tween && OwnControls(*tween, "Play")) tween->paused = false;
}

Tween& Tween::SetDelay(float seconds) {
    const auto tween = Running(Lock());
    if (tween && TimingOpen(*tween, "SetDelay")) tween->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    const auto tween = Running(Lock());
    if (tween && TimingOpen(*tween, "SetLoops")) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1: -3 is stored as -1,
        // while 4 stays 4.
        tween->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        tween->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    // Not guarded by TimingOpen, so the curve can be changed during play or on a sequence member.
    if (const auto tween = Running(Lock())) tween->ease = ease;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    const auto tween = Running(Lock());
    if (tween && TimingOpen(*tween, "SetSpeedBased")) tween->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (const auto tween = Running(Lock())) tween->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    const auto tween = Running(Lock());
    if (tween && TimingOpen(*tween, "SetRelative")) tween->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (const auto tween = Running(Lock())) {
        tween->target = Ref<const Object>(&target);
        // Tells a tween whose target has gone from one that was never given a target.
        tween->hasTarget = true;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // Each tween has one slot per event, so a second call replaces the earlier callback;
    // OnComplete and OnKill work the same way.
    if (const auto tween = Running(Lock())) tween->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto tween = Running(Lock())) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (const auto tween = Running(Lock())) tween->onKill = std::move(callback);
    return *this;
}
