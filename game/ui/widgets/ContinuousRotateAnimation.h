#pragma once
#include "game/ui/widgets/TweenAnimation.h"
#include "platform/math/Math.h"

// Turns the target round one axis, a whole turn per duration, endlessly and evenly.
class ContinuousRotateAnimation : public TweenAnimation {
public:
    enum class RotateAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    float duration = 1.0f;  // seconds per whole turn
    RotateAxis axisToRotate = RotateAxis::YAxis;

    void StartAnimation(Transform& target) override;
    void Reset() override;

private:
    Vector3 _initialRotationEuler{0.0f};
};
