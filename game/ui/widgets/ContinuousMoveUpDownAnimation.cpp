/*
 * Loops a yoyo move from the target's current position, which Reset restores.
 */
#include "game/ui/widgets/ContinuousMoveUpDownAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void ContinuousMoveUpDownAnimation::StartAnimation(Transform& on) {
    target = &on;
    _initialPosition = on.position();
    sequence = Tweens::MoveBy(on, Vector3(0.0f, yMovement, 0.0f), duration)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(-1, LoopType::Yoyo);
}

void ContinuousMoveUpDownAnimation::Reset() {
    // On a first start through TweenController no target is stored yet, so nothing moves.
    if (Transform* on = target.Get()) on->SetPosition(_initialPosition);
}
