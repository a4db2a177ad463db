#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class Object;
class Transform;

// How a rotation tween gets to its angles.
enum class RotateMode {
    Shortest = 0,  // the shortest way to the end orientation; 360 is the same as 0
    FullTurn = 1,  // the Euler angles themselves, from the start's (each 0..360) to the ones given, so
                   // (0, 360, 0) from (0, 0, 0) is one whole turn; relative adds to the angles
};

// The values the generic To tweens can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Quaternion> || std::same_as<T, Color>;

// Makes tweens, sequences and delayed calls; they run on the current Engine (one is needed) from the
// frame they are made in, in its tween phase. Every tween here plays from the value its property has
// when the tween starts (after its delay) to the end value given, over duration seconds (or at that
// speed with SetSpeedBased). Transform tweens are tied to their Transform: they end silently when it
// is destroyed and keep running while its object is inactive. Main thread only.
class Tweens {
public:
    Tweens() = delete;

    // [SECTION] Transforms
    static Tween Move(Transform& transform, Vector3 to, float duration);        // world position
    static Tween MoveBy(Transform& transform, Vector3 offset, float duration);  // Move, relative
    static Tween MoveY(Transform& transform, float y, float duration);  // world y only; x and z left free
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    // World rotation to eulerDegrees (engine Euler order). Relative: Shortest turns by that rotation on
    // top of the start, FullTurn adds the angles.
    static Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& transform, Vector3 to, float duration);  // local scale
    static Tween Scale(Transform& transform, float to, float duration);    // every axis to `to`
    // Knocks the local scale by punch and swings it back to exactly where it was: vibrato extra swings
    // after the first (0: one out and back), each smaller, elasticity (0..1) how far they go past the
    // start the other way. Default ease Linear.
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // Jumps to the world point `to` in `jumps` arcs (at least 1), each rising jumpHeight above the
    // straight line; the ease moves along the line, speed-based measures the line.
    static Tween Jump(Transform& transform, Vector3 to, float jumpHeight, int jumps, float duration);

    // [SECTION] Values
    // Runs onValue with a float going from `from` to `to`; tied to nothing unless SetTarget is used.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Drives any property through its accessors: UI positions and sizes, colours, alphas, fill amounts.
    // Quaternions take the shortest way. The overload with a target ties the tween to it.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    template <TweenValue T>
    static Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // Only the alpha of a colour property; the other channels are read again each frame and kept.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);
    static Tween ToAlpha(const Object& target, std::function<Color()> getter,
                         std::function<void(Color)> setter, float endAlpha, float duration);

    // [SECTION] Sequences, calls and control
    static Sequence NewSequence();
    // Runs call once after seconds (scaled, or real time with ignoreTimeScale), in the tween phase of
    // the first frame that reaches it. Not tied to any object: kill it from the owner's OnDisable or
    // OnDestroy, or have it check a Ref.
    static Tween DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale = false);
    // Kills (or completes) every running tween tied to target, sequences holding one included (the
    // whole sequence ends); the number ended. Only that object: a GameObject's Transform is another.
    static int KillAll(const Object& target, bool complete = false);
    // Tweens, sequences and delayed calls running; 0 without an Engine.
    static std::size_t ActiveCount();
};
