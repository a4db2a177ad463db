#pragma once
#include <functional>
#include <limits>

#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class SequenceCore;

// The state behind a Tween handle. Internal to platform/tween: game code sees Tween, Sequence and
// Tweens only. Owned by the TweenManager while it runs on its own, by its sequence once added to one.
//
// A tween's time runs from 0 when it is made: first the delay, then `loops` loops of `duration`. The
// start values are taken when the time first passes the delay, so a tween that waits sees the value
// its property has by then.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0.0f;  // seconds per loop; a speed while speedBased and not yet started
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool paused = false;
    bool hasTarget = false;
    Ref<const Object> target;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    double elapsed = 0.0;  // time since it was made; advanced only while it runs on its own
    bool started = false;  // start values taken
    bool ended = false;
    bool durationSettled = false;  // speed-based duration already worked out
    SequenceCore* parent = nullptr;

    bool IsEndless() const { return loops < 0; }
    // Delay plus every loop; infinity when endless.
    double Span() const {
        return IsEndless() ? std::numeric_limits<double>::infinity()
                           : static_cast<double>(delay) + static_cast<double>(duration) * loops;
    }
    // Timing is fixed once it has started or belongs to a sequence.
    bool TimingLocked() const { return started || parent != nullptr; }

    // One frame of a tween running on its own: ends it silently when a target is gone, otherwise sets
    // the value for the new time and finishes it (on-complete, on-kill) after its last loop.
    void Advance(double deltaSeconds);
    // Sets the value for time (delay included), taking the start values first when time passes the
    // delay. Sequences drive their members through this.
    void RenderAt(double time);
    // Jumps to the end (see Tween::Complete) and finishes. A gone target ends it silently instead.
    void Complete();
    // Ends it; on-kill runs unless silently. Members of a sequence end with it.
    void Kill(bool silently);

    // Takes the start values once (and the speed-based duration) if that has not happened yet.
    void EnsureStarted();
    // For a speed-based tween laid out in a sequence: the duration from the distance as it is now.
    void SettleDurationFromCurrentValue();

    // Every target this tween (and each member, for a sequence) was tied to is still there.
    virtual bool TargetsAlive() const { return !hasTarget || static_cast<bool>(target); }
    virtual bool IsTiedTo(const Object& object) const { return hasTarget && target.Get() == &object; }

    // Runs a user callback; an exception out of it is logged and swallowed.
    static void Invoke(const std::function<void()>& callback, const char* which);

protected:
    // Takes the start values (and works out relative end values).
    virtual void Startup() {}
    // Sets the value for eased progress within loop loopIndex (0-based).
    virtual void Apply(float eased, int loopIndex) = 0;
    // The distance a speed-based tween covers in one loop: from the start values once started,
    // from the current value before.
    virtual float Distance() const { return 0.0f; }
    // Called once when the tween ends, after ended is set.
    virtual void OnEnded(bool /*silently*/) {}
    // Speed-based durations make no sense for some kinds (sequences, delayed calls).
    virtual bool CanBeSpeedBased() const { return true; }

    // Progress position in [0, 1] within loopIndex, yoyo legs reversed, then eased.
    void Render(int loopIndex, float position);
    void Finish();

private:
    void SettleDuration();
};

// A tween that sets nothing: delayed calls and the empty stretches of sequences.
class CallCore final : public TweenCore {
protected:
    void Apply(float, int) override {}
    bool CanBeSpeedBased() const override { return false; }
};
