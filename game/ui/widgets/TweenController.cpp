/*
 * Starts, restarts and stops one TweenAnimation on a chosen target.
 */
#include "game/ui/widgets/TweenController.h"

#include "game/ui/widgets/TweenAnimation.h"
#include "platform/engine/GameObject.h"

void TweenController::OnEnable() {
    if (startOnEnable) StartTween();
}

void TweenController::OnDisable() {
    // An animation started by hand through StartTween keeps running when this object is disabled.
    if (!startOnEnable) return;
    if (TweenAnimation* animation = tweenAnimation.Get()) animation->sequence.Kill();
}

void TweenController::StartTween() {
    TweenAnimation* animation = tweenAnimation.Get();
    if (!animation) return;
    animation->sequence.Kill();
    // Must come before StartAnimation: several animations record the target's current state there
    // as the one to restore.
    animation->Reset();
    Transform* on = target.Get();
    animation->StartAnimation(on ? *on : transform());
}

void TweenController::StopTween(bool reset) {
    if (TweenAnimation* animation = tweenAnimation.Get()) animation->StopAnimation(reset);
}
