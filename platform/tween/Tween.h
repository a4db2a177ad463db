#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

class Object;
class TweenCore;

// How a tween with several loops plays them. Each loop counts once, so 2 Yoyo loops are there and back.
enum class LoopType {
    Restart = 0,      // every loop starts again from the start value
    Yoyo = 1,         // odd loops play backwards
    Incremental = 2,  // every loop goes on from where the last ended, by the same change
};

// A weak handle to a tween, a sequence or a delayed call, made by Tweens. Copy it freely and keep it as
// long as you like: once the tween has ended (finished, killed, its target destroyed, or the engine
// gone) every call on the handle does nothing and IsActive() is false. A default handle is such an
// inert one.
//
// The options return the handle so they chain; set them in the call that makes the tween. Timing
// options (SetDelay, SetLoops, SetSpeedBased, SetRelative) are refused with a warning once the tween
// has started or joined a sequence. Everything runs on the main thread.
class Tween {
public:
    Tween() = default;

    // False once the tween has ended; a tween inside a running sequence is active with it.
    bool IsActive() const;
    bool IsPaused() const;

    // Ends the tween where it is: no on-complete, then on-kill. With complete it first jumps to the
    // end and runs on-complete, as Complete() does. Ignored (warning) on a tween inside a sequence:
    // kill the sequence.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop, runs on-complete, then on-kill, and ends. An endless tween
    // ends at the end of its current loop; an endless Yoyo at the end of its current back-and-forth,
    // which is where it started.
    void Complete();
    // A paused tween keeps its place; it still ends silently when its target is destroyed.
    void Pause();
    void Play();

    Tween& SetDelay(float seconds);  // before the first loop only; negative is taken as 0
    // loops: how many times to play (0 is taken as 1), -1 for endless.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetEase(Ease ease);  // default OutQuad (Linear for punches and sequences)
    // The duration given is a speed instead, in units per second (degrees per second for rotations);
    // the real duration is the distance to go over that speed, measured when the tween starts (inside a
    // sequence: when it is added). Ignored on sequences and delayed calls.
    Tween& SetSpeedBased(bool speedBased = true);
    // true: advances on Time's unscaled delta, so it runs under timeScale 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is taken as an offset from the value the tween starts at.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to target: it ends silently (no callbacks) once target is destroyed, and
    // Tweens::KillAll(target) ends it. Transform tweens are tied to their Transform already.
    Tween& SetTarget(const Object& target);

    // Each frame the tween advanced, after its value was set (not during the delay).
    Tween& OnUpdate(std::function<void()> callback);
    // When the last loop ends (or on Complete / Kill(true)); never on a plain Kill.
    Tween& OnComplete(std::function<void()> callback);
    // When the tween ends for any reason but its target being destroyed, after on-complete.
    Tween& OnKill(std::function<void()> callback);

protected:
    friend class Tweens;
    friend class Sequence;

    explicit Tween(const std::shared_ptr<TweenCore>& core) : core(core) {}
    std::shared_ptr<TweenCore> Lock() const { return core.lock(); }

    std::weak_ptr<TweenCore> core;
};
