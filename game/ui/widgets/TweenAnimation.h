#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Transform;

// A reusable animation that a TweenController plays on a target.
class TweenAnimation : public Behaviour {
public:
    Tween sequence;  // the running animation
    Ref<Transform> target;

    // Stores the target, then starts the animation on it.
    virtual void StartAnimation(Transform& target) = 0;
    // Puts the target back as the animation found it; nothing when no target was ever set.
    virtual void Reset() = 0;
    // Kills the running animation and, when asked, resets.
    void StopAnimation(bool reset) {
        sequence.Kill();
        if (reset) Reset();
    }
};
