#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

// The state behind a Sequence: members laid out on one timeline, each at its start time. Its duration
// is the end of the latest member (or interval). Members keep their own delay, loops and ease; their
// own time scale setting and pause are not used, the sequence's are.
//
// Moving the timeline forwards sets every member the new time has reached, in the order they were
// added, and runs the callbacks passed; moving it backwards (Yoyo) sets them in reverse order and runs
// no callbacks. A member not reached yet is never touched, so it takes its start values when the
// sequence first gets to it, from whatever the members before it left.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;      // callback: ran in this pass of the timeline
        double rendered = -1.0;  // tween: the member time last set; -1 before the first time
    };

    // Layout, before the sequence starts; the Sequence handle checks what may be added.
    void AddTween(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds);
    void Prepend(double seconds);

    double joinTime = 0.0;  // where Join puts a tween: the start of the latest one added

    bool TargetsAlive() const override;
    bool IsTiedTo(const Object& object) const override;
    // This sequence or one it holds, at any depth.
    bool Contains(const TweenCore& tween) const;

protected:
    void Apply(float eased, int loopIndex) override;
    void OnEnded(bool silently) override;
    bool CanBeSpeedBased() const override { return false; }

private:
    void MoveTo(double time);
    void Rewind();
    void Extend(double end);

    std::vector<Item> items;
    double now = 0.0;  // timeline position last set, within the loop
    int loopAt = 0;
    bool primed = false;
};
