#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;
class TweenAnimation;

// Plays a TweenAnimation on a target (its own transform when none is set), from OnEnable when
// startOnEnable, and kills it (without a reset) when disabled.
class TweenController : public Behaviour {
public:
    Ref<TweenAnimation> tweenAnimation;
    Ref<Transform> target;  // may be absent
    bool startOnEnable = false;

    // Kills the running animation, resets it, then starts it again.
    void StartTween();
    // Stops the running animation; with reset, its target goes back to where the animation started it.
    virtual void StopTween(bool reset);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
