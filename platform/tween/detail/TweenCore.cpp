/*
 * Runs the life of a tween: waits out the delay, takes the start values once, renders the value
 * for the elapsed time and ends once. Advance drives a tween that runs on its own, while a
 * sequence calls RenderAt on its members and invokes their update and complete callbacks itself.
 * Derived classes supply the value through Startup, Apply and Distance.
 */
#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace {

// Frame deltas arrive as floats; a tween whose span is a few microseconds away counts as finished, so
// 30 frames of 1/60 s always end a 0.5 s tween.
constexpr double finishSlack = 1e-6;

// Endless loops are counted in an int; this is decades of frames at any sane duration.
constexpr double mostLoops = 2.0e9;

}  // namespace

void TweenCore::Invoke(const std::function<void()>& callback, const char* which) {
    if (!callback) return;
    const std::function<void()> call = callback;  // it may replace itself on the handle while it runs
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + which + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in tween ") + which + ": unknown exception");
    }
}

// Until this runs, duration holds the speed of a speed-based tween; the flag keeps it from being
// converted twice. A distance of 10 at speed 5 gives 2 seconds.
void TweenCore::SettleDuration() {
    durationSettled = true;
    if (!speedBased || !CanBeSpeedBased()) return;
    const float speed = duration;
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        Log::Warning("Speed-based tween with speed " + std::to_string(speed) +
                     " finishes at once; give a positive speed");
        duration = 0.0f;
        return;
    }
    duration = Distance() / speed;
}

void TweenCore::SettleDurationFromCurrentValue() {
    if (!durationSettled && !started) SettleDuration();
}

void TweenCore::EnsureStarted() {
    if (started) return;
    started = true;
    // Startup goes before the duration is settled, since Distance may use the start and end values
    // it stores.
    Startup();
    if (!durationSettled) SettleDuration();
    // Endless loops are counted by dividing by the duration, in RenderAt and Complete, so a zero
    // duration must become a single loop here.
    if (IsEndless() && !(duration > 0.0f)) {
        Log::Warning("Endless tween without a duration plays once");
        loops = 1;
    }
}

void TweenCore::Render(int loopIndex, float position) {
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Apply(Easing::Evaluate(ease, backwards ? 1.0f - position : position), loopIndex);
}

void TweenCore::RenderAt(double time) {
    if (!started) {
        if (time + finishSlack < delay) return;
        EnsureStarted();
    }
    const double t = std::max(0.0, time - delay);
    if (!(duration > 0.0f)) {
        Render(IsEndless() ? 0 : loops - 1, 1.0f);
        return;
    }
    // With delay 1, duration 2 and 3 loops, time 4 gives t 3 and 1.5 loops done: loop 1 at
    // position 0.5. At 3 loops done the last loop is rendered at 1, not a fourth one at 0.
    const double loopsDone = std::min(t / duration, mostLoops);
    if (!IsEndless() && loopsDone >= loops) {
        Render(loops - 1, 1.0f);
        return;
    }
    const int loop = static_cast<int>(std::floor(loopsDone));
    Render(loop, static_cast<float>(loopsDone - loop));
}

void TweenCore::Advance(double deltaSeconds) {
    if (ended) return;
    if (!TargetsAlive()) {
        Kill(true);
        return;
    }
    if (paused) return;
    elapsed += deltaSeconds;
    if (!started) {
        if (elapsed + finishSlack < delay) return;
        EnsureStarted();
    }
    const bool finishing = !IsEndless() && elapsed + finishSlack >= Span();
    // Rendering at Span when finishing lands the value on its end, whatever the last frame fell
    // short or ran over.
    RenderAt(finishing ? Span() : elapsed);
    if (ended) return;
    Invoke(onUpdate, "on-update");
    if (ended) return;
    if (finishing) Finish();
}

void TweenCore::Complete() {
    if (ended) return;
    if (!TargetsAlive()) {
        Kill(true);
        return;
    }
    EnsureStarted();
    if (!IsEndless()) {
        Render(loops - 1, 1.0f);
    } else {
        const double t = std::max(0.0, elapsed - delay);
        // Ends the loop now playing: 2.3 loops done gives 3. Yoyo rounds that up to 4, and
        // rendering index 3 at position 1 evaluates the ease at 0, the start.
        int loopsAtEnd = static_cast<int>(std::min(std::floor(t / duration), mostLoops)) + 1;
        // A back-and-forth is two loops: finishing one puts the value back where it started.
        if (loopType == LoopType::Yoyo && loopsAtEnd % 2 == 1) ++loopsAtEnd;
        Render(loopsAtEnd - 1, 1.0f);
    }
    if (ended) return;
    Finish();
}

void TweenCore::Finish() {
    // Set first, so a Complete or Kill from inside the callbacks returns at once and nothing runs
    // twice. Clearing the callbacks last releases what they captured.
    ended = true;
    Invoke(onComplete, "on-complete");
    OnEnded(false);
    Invoke(onKill, "on-kill");
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void TweenCore::Kill(bool silently) {
    if (ended) return;
    ended = true;
    // For a sequence this ends the members first, so their on-kill callbacks run before its own.
    OnEnded(silently);
    if (!silently) Invoke(onKill, "on-kill");
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}
