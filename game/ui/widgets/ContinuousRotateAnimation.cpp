/*
 * Loops a linear turn and keeps the starting angles for Reset.
 */
#include "game/ui/widgets/ContinuousRotateAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void ContinuousRotateAnimation::StartAnimation(Transform& on) {
    target = &on;
    _initialRotationEuler = on.eulerAngles();
    Vector3 end = _initialRotationEuler;
    // The enum's values double as component indices: YAxis is 1, so a start of (10, 0, 0) ends at
    // (10, 360, 0).
    end[static_cast<int>(axisToRotate)] = 360.0f;
    sequence = Tweens::Rotate(on, end, duration, RotateMode::FullTurn)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental);
}

void ContinuousRotateAnimation::Reset() {
    if (Transform* on = target.Get()) on->SetEulerAngles(_initialRotationEuler);
}
