#pragma once
#include "game/ui/widgets/TweenAnimation.h"

// Pulses the target's scale up to scaleUpAmount and back, endlessly (in-out sine).
class ScaleUpDownAnimation : public TweenAnimation {
public:
    float duration = 0.5f;
    float scaleUpAmount = 1.1f;

    void StartAnimation(Transform& target) override;
    void Reset() override;
};
