/*
 * Runs one scale tween from a fixed start; Reset returns there.
 */
#include "game/ui/widgets/ScaleUpAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void ScaleUpAnimation::StartAnimation(Transform& on) {
    target = &on;
    sequence.Kill();
    // Set before the tween, which is given only the end scale.
    on.SetLocalScale(initialScale);
    sequence = Tweens::Scale(on, targetScale, duration).SetEase(ease);
}

void ScaleUpAnimation::Reset() {
    if (Transform* on = target.Get()) on->SetLocalScale(initialScale);
}
