#pragma once
#include "game/ui/widgets/TweenAnimation.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

// Grows the target once from initialScale to targetScale.
class ScaleUpAnimation : public TweenAnimation {
public:
    float duration = 0.5f;
    Ease ease = Ease::OutSine;
    Vector3 initialScale{0.0f};
    Vector3 targetScale{1.0f};

    void StartAnimation(Transform& target) override;
    void Reset() override;
};
