#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/Tween.h"

class SequenceCore;

// A handle to a timeline of tweens and callbacks that plays as one tween (Tweens::NewSequence()).
// Lay it out in the call that makes it: once it has started, additions are refused with a warning. A
// tween added is taken over by the sequence; its handle stays valid (IsActive while the sequence runs)
// but Kill, Complete and Pause on it are refused, those belong to the sequence. A member that is
// endless is played once. When any member's target is destroyed the whole sequence ends silently.
//
// Callbacks run when the timeline reaches them going forwards (also when Complete jumps over them),
// never on a Yoyo loop's way back. The sequence's own ease (SetEase, default Linear) bends its whole
// timeline; Incremental loops play as Restart.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last (by Append, Join or Insert); at 0 when there is none.
    Sequence& Join(const Tween& tween);
    // At atSeconds from the start of the timeline (the sequence's own delay not counted).
    Sequence& Insert(float atSeconds, const Tween& tween);
    // An empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // An empty stretch at the start: everything added so far moves later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The Tween options, returning the Sequence.
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        return Chain(Tween::SetLoops(loops, loopType));
    }
    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetUpdate(bool ignoreTimeScale) { return Chain(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence& SetTarget(const Object& target) { return Chain(Tween::SetTarget(target)); }
    Sequence& OnUpdate(std::function<void()> callback) { return Chain(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(std::function<void()> callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }
    Sequence& OnKill(std::function<void()> callback) { return Chain(Tween::OnKill(std::move(callback))); }

private:
    friend class Tweens;

    explicit Sequence(const std::shared_ptr<SequenceCore>& core);
    Sequence& Chain(Tween&) { return *this; }
    // The sequence when it may still be laid out; logs why not otherwise.
    SequenceCore* Layout(const char* operation) const;
    void Add(const char* operation, double at, const Tween& tween, bool atEnd, bool atJoin);
};
