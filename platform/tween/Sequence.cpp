/*
 * Lays out a sequence's timeline before it plays. Each public call asks Layout for the core, which
 * it gets only while the sequence has not ended, started or been nested; tweens then go through
 * Add, which also checks the member and works out its start time. A refused call leaves the
 * timeline as it was and still returns the handle, so a chain carries on. Call order matters,
 * because the end and join positions are read at the moment of each call.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/tween/detail/SequenceCore.h"

namespace {

void Refuse(const char* operation, const char* why) {
    Log::Warning(std::string("Sequence.") + operation + " refused: " + why);
}

}  // namespace

// The base keeps only a weak reference, so a handle does not keep its sequence alive.
Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

SequenceCore* Sequence::Layout(const char* operation) const {
    const std::shared_ptr<TweenCore> locked = Lock();
    if (!locked || locked->ended) return nullptr;  // an inert handle does nothing
    if (locked->started) {
        Refuse(operation, "the sequence has already started; lay it out in the call that makes it");
        return nullptr;
    }
    if (locked->parent) {
        Refuse(operation, "the sequence is inside another sequence; lay it out before adding it");
        return nullptr;
    }
    // The manager or the outer sequence keeps it alive; the pointer is for this call only.
    return static_cast<SequenceCore*>(locked.get());
}

void Sequence::Add(const char* operation, double at, const Tween& tween, bool atEnd, bool atJoin) {
    SequenceCore* sequence = Layout(operation);
    if (!sequence) return;
    const std::shared_ptr<TweenCore> member = tween.Lock();
    if (!member || member->ended) return Refuse(operation, "the tween has already ended");
    if (member->parent) return Refuse(operation, "the tween is already in a sequence");
    if (member->started) return Refuse(operation, "the tween has already started playing on its own");
    // A plain tween gives null here and skips the containment check, as only a sequence can hold
    // others.
    const auto* asSequence = dynamic_cast<const SequenceCore*>(member.get());
    if (asSequence && asSequence->Contains(*sequence))
        return Refuse(operation, "a sequence cannot hold itself");
    // An endless member would leave the timeline without an end, so its loop count is cut before
    // it is placed.
    if (member->IsEndless()) {
        Log::Warning(std::string("Sequence.") + operation +
                     ": an endless tween plays once inside a sequence");
        member->loops = 1;
    }
    // Runs at add time, so a speed-based member is measured from its target's present value, not
    // from where earlier members will leave it.
    member->SettleDurationFromCurrentValue();
    if (atEnd) at = sequence->duration;
    if (atJoin) at = sequence->joinTime;
    // A negative Insert time is placed at 0.
    sequence->AddTween(std::max(0.0, at), member);
}

Sequence& Sequence::Append(const Tween& tween) {
    Add("Append", 0.0, tween, true, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Add("Join", 0.0, tween, false, true);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Add("Insert", atSeconds, tween, false, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Layout("AppendInterval")) sequence->AddInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* sequence = Layout("PrependInterval")) sequence->Prepend(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback sits at the present end: with a duration of 2 it is placed at 2, where a tween
    // appended next also starts.
    if (SequenceCore* sequence = Layout("AppendCallback"))
        sequence->AddCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* sequence = Layout("InsertCallback"))
        sequence->AddCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}
