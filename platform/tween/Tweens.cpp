/*
 * Builds a core object for each kind of tween, hands it to the TweenManager and returns a handle
 * on it. The start value is read when the core first advances past its delay, so settings made on
 * the returned handle straight away still count. Factories given a duration pass through Run,
 * which checks it and registers the core; those for a Transform also pass through Tie, which links
 * the core to its target.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/JumpTweenCore.h"
#include "platform/tween/detail/PunchTweenCore.h"
#include "platform/tween/detail/SequenceCore.h"
#include "platform/tween/detail/ValueTweenCore.h"

namespace {

// Turns a negative, NaN or infinite duration into 0 with a warning; NaN fails the first
// comparison. TweenCore::RenderAt renders a core of duration 0 straight at its end, without
// dividing by the duration.
float CheckedDuration(float duration) {
    if (duration >= 0.0f && std::isfinite(duration)) return duration;
    Log::Warning("Tween made with duration " + std::to_string(duration) + "; it finishes at once");
    return 0.0f;
}

std::shared_ptr<TweenCore> Run(std::shared_ptr<TweenCore> core, float duration) {
    core->duration = CheckedDuration(duration);
    TweenManager::Current().Add(core);
    return core;
}

// The flag is kept apart from the Ref, since an empty Ref alone could not tell a tween that never
// had a target from one whose target was destroyed.
std::shared_ptr<TweenCore> Tie(std::shared_ptr<TweenCore> core, const Object& target) {
    core->target = Ref<const Object>(&target);
    core->hasTarget = true;
    return core;
}

// Accessors through a Ref: the tween ends before it would use a gone Transform, and these would not
// touch one anyway.
template <class T, class Read, class Write>
std::shared_ptr<TweenCore> TransformValue(Transform& transform, Read read, Write write, T endValue,
                                          float duration) {
    // The lambdas copy this Ref and do not capture the parameter, because they outlive the call.
    const Ref<Transform> held(transform);
    auto getter = [held, read]() -> T {
        Transform* t = held.Get();
        return t ? read(*t) : T{};
    };
    auto setter = [held, write](T value) {
        if (Transform* t = held.Get()) write(*t, value);
    };
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue);
    return Tie(Run(std::move(core), duration), transform);
}

std::function<Vector3()> ReadPosition(Transform& transform) {
    const Ref<Transform> held(transform);
    return [held] {
        Transform* t = held.Get();
        return t ? t->position() : Vector3{0.0f};
    };
}

std::function<void(Vector3)> WritePosition(Transform& transform) {
    const Ref<Transform> held(transform);
    return [held](Vector3 value) {
        if (Transform* t = held.Get()) t->SetPosition(value);
    };
}

std::shared_ptr<TweenCore> RotationValue(Transform& transform, Vector3 eulerDegrees, float duration,
                                         RotateMode mode, bool local) {
    // FullTurn interpolates plain angles and makes a rotation of them on each write, so whole
    // turns survive: from y 0 to 720 with a linear ease, halfway is y 360, one turn done. The
    // other mode turns the end angles into a quaternion first, where 720 and 0 are the same
    // orientation and nothing would turn.
    if (mode == RotateMode::FullTurn) {
        return TransformValue<Vector3>(
            transform, [local](Transform& t) { return local ? t.localEulerAngles() : t.eulerAngles(); },
            [local](Transform& t, Vector3 v) {
                if (local)
                    t.SetLocalRotation(Math::Euler(v));
                else
                    t.SetRotation(Math::Euler(v));
            },
            eulerDegrees, duration);
    }
    return TransformValue<Quaternion>(
        transform, [local](Transform& t) { return local ? t.localRotation() : t.rotation(); },
        [local](Transform& t, Quaternion q) {
            if (local)
                t.SetLocalRotation(q);
            else
                t.SetRotation(q);
        },
        Math::Euler(eulerDegrees), duration);
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return Tween(TransformValue<Vector3>(
        transform, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, to, duration));
}

Tween Tweens::MoveBy(Transform& transform, Vector3 offset, float duration) {
    // The offset is added to the position found when the tween starts: x 2 from x 5 ends at x 7,
    // even if x was 0 at this call.
    return Move(transform, offset, duration).SetRelative();
}

Tween Tweens::MoveY(Transform& transform, float y, float duration) {
    return Tween(TransformValue<float>(
        transform, [](Transform& t) { return t.position().y; },
        [](Transform& t, float v) {
            Vector3 position = t.position();
            position.y = v;
            t.SetPosition(position);
        },
        y, duration));
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Tween(TransformValue<Vector3>(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, to, duration));
}

Tween Tweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return Tween(RotationValue(transform, eulerDegrees, duration, mode, false));
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return Tween(RotationValue(transform, eulerDegrees, duration, mode, true));
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Tween(TransformValue<Vector3>(
        transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, to, duration));
}

Tween Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to), duration);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    const Ref<Transform> held(transform);
    auto getter = [held] {
        Transform* t = held.Get();
        return t ? t->localScale() : Vector3{1.0f};
    };
    auto setter = [held](Vector3 value) {
        if (Transform* t = held.Get()) t->SetLocalScale(value);
    };
    // With vibrato 1 and elasticity 0.5 the core makes two swings. The first peaks at progress
    // 0.25 with the full punch; the second peaks at 0.75 with size 1/2 and side -0.5, so the scale
    // goes a quarter of the punch past its rest value.
    auto core =
        std::make_shared<PunchTweenCore>(std::move(getter), std::move(setter), punch, vibrato, elasticity);
    return Tween(Tie(Run(std::move(core), duration), transform));
}

Tween Tweens::Jump(Transform& transform, Vector3 to, float jumpHeight, int jumps, float duration) {
    if (jumps < 1) Log::Warning("Tweens::Jump with " + std::to_string(jumps) + " jumps makes one");
    // The core raises jumps below 1 to 1. With 2 jumps the arcs peak at eased progress 0.25 and
    // 0.75 and touch the line at 0.5 and at the end.
    auto core = std::make_shared<JumpTweenCore>(ReadPosition(transform), WritePosition(transform), to,
                                                jumpHeight, jumps);
    return Tween(Tie(Run(std::move(core), duration), transform));
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // Calling an empty std::function throws, so this check lets a tween without onValue run to its
    // end.
    auto setter = [onValue = std::move(onValue)](float value) {
        if (onValue) onValue(value);
    };
    auto core = std::make_shared<ValueTweenCore<float>>([from] { return from; }, std::move(setter), to);
    return Tween(Run(std::move(core), duration));
}

template <TweenValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue);
    return Tween(Run(std::move(core), duration));
}

template <TweenValue T>
Tween Tweens::To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return To<T>(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
}

// The template bodies live in this .cpp, so each type TweenValue allows needs its instantiation
// here; a type added to the concept alone would compile at the call and fail to link.
#define DIGSITE_TWEEN_VALUE(T)                                                          \
    template Tween Tweens::To<T>(std::function<T()>, std::function<void(T)>, T, float); \
    template Tween Tweens::To<T>(const Object&, std::function<T()>, std::function<void(T)>, T, float);
DIGSITE_TWEEN_VALUE(float)
DIGSITE_TWEEN_VALUE(Vector2)
DIGSITE_TWEEN_VALUE(Vector3)
DIGSITE_TWEEN_VALUE(Vector4)
DIGSITE_TWEEN_VALUE(Quaternion)
DIGSITE_TWEEN_VALUE(Color)
#undef DIGSITE_TWEEN_VALUE

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    // With an empty getter the alpha reads as 0 and writeAlpha does nothing, but the tween still
    // runs its time and callbacks.
    auto readAlpha = [getter] { return getter ? getter().a : 0.0f; };
    auto writeAlpha = [getter, setter = std::move(setter)](float alpha) {
        if (!getter || !setter) return;
        setter(getter().WithAlpha(alpha));
    };
    return To<float>(std::move(readAlpha), std::move(writeAlpha), endAlpha, duration);
}

Tween Tweens::ToAlpha(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                      float endAlpha, float duration) {
    return ToAlpha(std::move(getter), std::move(setter), endAlpha, duration).SetTarget(target);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(core);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale) {
    auto core = std::make_shared<CallCore>();
    // The call is the core's on-complete callback: Complete runs it early, Kill drops it unrun,
    // and TweenCore::Invoke logs an exception from it. Infinite or negative seconds become 0 in
    // Run, so the call is then not delayed.
    core->onComplete = std::move(call);
    core->ignoreTimeScale = ignoreTimeScale;
    return Tween(Run(std::move(core), seconds));
}

int Tweens::KillAll(const Object& target, bool complete) {
    if (!Engine::Exists()) return 0;
    return TweenManager::Current().KillAll(target, complete);
}

std::size_t Tweens::ActiveCount() {
    if (!Engine::Exists()) return 0;
    // Looks the service up without making one, so asking for the count does not create a manager.
    const TweenManager* manager = Engine::Current().FindService<TweenManager>();
    return manager ? manager->activeCount() : 0;
}
