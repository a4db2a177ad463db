/*
 * Plays the unlocking animation as one sequence: the bar, when there is one, rises and turns
 * together, then the whole object shrinks to nothing.
 */
#include "game/framework/util/LockController.h"

#include <utility>

#include "game/ui/widgets/TweenController.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

void LockController::Awake() {
    tweenController = GetComponent<TweenController>();
}

void LockController::OpenLock(std::function<void()> completed) {
    // Ends an earlier run first, so two sequences never drive the same transforms.
    lockAnimation.Kill();
    if (tweenController) tweenController->StopTween(true);

    lockAnimation = Tweens::NewSequence();
    if (Transform* bar = lockBar.Get()) {
        // The callbacks hold a Ref and test it on each use, because the bar may be destroyed while
        // the sequence runs.
        const Ref<Transform> shackle(bar);
        lockAnimation.Append(Tweens::To<float>(
            *bar, [shackle] { return shackle ? shackle->localPosition().y : 0.0f; },
            [shackle](float y) {
                if (!shackle) return;
                Vector3 position = shackle->localPosition();
                position.y = y;
                shackle->SetLocalPosition(position);
            },
            0.6f, animDuration));
        lockAnimation.Join(Tweens::LocalRotate(*bar, Vector3(0.0f, 60.0f, 0.0f), animDuration));
    }
    // Placed at a fixed time of 1, whatever animDuration is, and added even without a bar.
    lockAnimation.Insert(1.0f, Tweens::Scale(transform(), 0.0f, 1.0f));
    lockAnimation.SetEase(Ease::InBack);
    if (completed) lockAnimation.OnComplete(std::move(completed));
}
