/*
 * Loops a yoyo scale tween; Reset writes a scale of 1, so it suits targets that rest at that
 * scale.
 */
#include "game/ui/widgets/ScaleUpDownAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void ScaleUpDownAnimation::StartAnimation(Transform& on) {
    target = &on;
    sequence =
        Tweens::Scale(on, scaleUpAmount, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ScaleUpDownAnimation::Reset() {
    if (Transform* on = target.Get()) on->SetLocalScale(Vector3(1.0f));
}
