#pragma once
#include "game/ui/widgets/TweenAnimation.h"
#include "platform/math/Math.h"

// Moves the target up by yMovement and back, endlessly (in-out sine), in world space.
class ContinuousMoveUpDownAnimation : public TweenAnimation {
public:
    float duration = 1.0f;
    float yMovement = 1.0f;  // world units up from where it starts

    void StartAnimation(Transform& target) override;
    void Reset() override;

private:
    Vector3 _initialPosition{0.0f};
};
