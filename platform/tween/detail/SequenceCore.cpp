/*
 * Lays members out on one timeline and plays it by turning each render of the sequence into a move
 * of that timeline. Layout calls add items and stretch the duration. While playing, Apply maps
 * eased progress and loop index to a time, MoveTo brings members and callbacks to that time, and
 * Rewind resets them between loops. A callback may end the sequence, so MoveTo checks ended after
 * running one.
 */
#include "platform/tween/detail/SequenceCore.h"

#include <algorithm>
#include <utility>

void SequenceCore::Extend(double end) {
    if (end > duration) duration = static_cast<float>(end);
}

// Setting parent makes TweenManager skip the tween and drop it from its list. The length is fixed
// here from Span, so timing set on the tween later would not move the layout. A span of 1 added at
// 2 stretches the duration to at least 3.
void SequenceCore::AddTween(double at, std::shared_ptr<TweenCore> tween) {
    tween->parent = this;
    Item item;
    item.start = at;
    item.length = tween->Span();
    item.tween = std::move(tween);
    joinTime = at;
    Extend(at + item.length);
    items.push_back(std::move(item));
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Extend(at);
    items.push_back(std::move(item));
}

void SequenceCore::AddInterval(double seconds) {
    Extend(duration + seconds);
}

void SequenceCore::Prepend(double seconds) {
    for (Item& item : items) item.start += seconds;
    joinTime += seconds;
    duration += static_cast<float>(seconds);
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    // One destroyed member target is enough to make Advance kill the whole sequence silently.
    for (const Item& item : items) {
        if (item.tween && !item.tween->TargetsAlive()) return false;
    }
    return true;
}

bool SequenceCore::IsTiedTo(const Object& object) const {
    if (TweenCore::IsTiedTo(object)) return true;
    for (const Item& item : items) {
        if (item.tween && item.tween->IsTiedTo(object)) return true;
    }
    return false;
}

bool SequenceCore::Contains(const TweenCore& tween) const {
    if (&tween == this) return true;
    for (const Item& item : items) {
        if (!item.tween) continue;
        if (item.tween.get() == &tween) return true;
        if (auto* inner = dynamic_cast<const SequenceCore*>(item.tween.get());
            inner && inner->Contains(tween))
            return true;
    }
    return false;
}

void SequenceCore::Apply(float eased, int loopIndex) {
    const double end = duration;
    const double target = std::clamp(static_cast<double>(eased) * end, 0.0, end);
    if (!primed) {
        primed = true;
        loopAt = 0;
        now = 0.0;
    }
    // Finishing the old leg first lets the members and callbacks between the last frame and the
    // turn still be reached. On odd Yoyo loops Render passes reversed progress: loop 1 at 0.25
    // with a linear ease arrives as 0.75, time 3 of 4.
    if (loopIndex != loopAt) {
        if (loopType == LoopType::Yoyo) {
            // Finish the leg that was playing, then turn round.
            MoveTo(loopAt % 2 == 0 ? end : 0.0);
        } else {
            MoveTo(end);
            if (ended) return;
            Rewind();
        }
        loopAt = loopIndex;
        if (ended) return;
    }
    MoveTo(target);
}

void SequenceCore::MoveTo(double time) {
    if (ended) return;
    if (time >= now) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (!item.tween) {
                if (item.fired || time < item.start) continue;
                item.fired = true;
                Invoke(item.callback, "sequence callback");
                if (ended) return;
                continue;
            }
            if (time < item.start) continue;
            const double local = std::min(time - item.start, item.length);
            // A member past its end stays at its full length and is left alone, so it does not
            // overwrite a later member animating the same property.
            if (local == item.rendered) continue;
            const double before = item.rendered;
            item.rendered = local;
            TweenCore& member = *item.tween;
            member.RenderAt(local);
            if (member.started) Invoke(member.onUpdate, "on-update");
            if (ended) return;
            // True just when the end is crossed: with start 1 and length 2, moving from 2.9 to 3.2
            // takes rendered from 1.9 to 2. The initial -1 lets a member of length 0 cross its end
            // too.
            if (local >= item.length && before < item.length) {
                Invoke(member.onComplete, "on-complete");
                if (ended) return;
            }
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            if (!item.tween) {
                if (item.start > time) item.fired = false;
                continue;
            }
            if (item.rendered < 0.0) continue;
            const double local = std::clamp(time - item.start, 0.0, item.length);
            if (local == item.rendered) continue;
            item.rendered = local;
            TweenCore& member = *item.tween;
            member.RenderAt(local);
            if (member.started) Invoke(member.onUpdate, "on-update");
            if (ended) return;
        }
    }
    now = time;
}

void SequenceCore::Rewind() {
    // Last member first, so a property several members animate is left at the first one's start.
    for (std::size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        item.fired = false;
        if (!item.tween || item.rendered < 0.0) continue;
        item.rendered = 0.0;
        item.tween->RenderAt(0.0);
    }
    now = 0.0;
}

// Members no longer advance on their own, so they are ended here. Kill does not run on-complete;
// MoveTo does that when a member's end is reached.
void SequenceCore::OnEnded(bool silently) {
    for (Item& item : items) {
        if (item.tween) item.tween->Kill(silently);
    }
}
