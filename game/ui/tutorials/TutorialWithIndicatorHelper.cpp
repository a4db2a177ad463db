/*
 * Runs one showing: StartTutorial places the indicator and sends the camera off, the arrival
 * starts a timer, and the timer calls back into the step, which is expected to call
 * CompleteTutorial to clean up. The indicator and the timer are the state held between these
 * calls. A showing without a timed end stays up until CompleteTutorial is called or the helper is
 * destroyed.
 */
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"

#include "game/gameplay/camera/CameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

void TutorialWithIndicatorHelper::StartTutorial(Transform* cameraPoint, Transform* indicatorPoint,
                                                const std::optional<Template>& indicatorTemplate,
                                                float tutorialDuration,
                                                std::function<void()> completeTutorialCallback) {
    // The helper tracks a single indicator; losing hold of the old one without destroying it would
    // leave it in the scene.
    if (GameObject* shown = _indicatorGO.Get()) Destroy(*shown);
    _indicatorGO.Reset();
    if (indicatorTemplate && indicatorPoint) {
        _indicatorGO = Instantiate(*indicatorTemplate, indicatorPoint->position(), Math::identity);
    } else {
        Log::Warning("TutorialWithIndicatorHelper on '" + gameObject().name +
                     "': the step needs an indicator template and point; no indicator shown");
    }

    const Ref<TutorialWithIndicatorHelper> self(this);
    // Shared by both ways on, the camera's arrival and the immediate start without a camera. It
    // holds a Ref because the helper may be destroyed during the move.
    auto arrived = [self, tutorialDuration, callback = std::move(completeTutorialCallback)] {
        if (self) self->OnCameraArrived(tutorialDuration, callback);
    };
    CameraController* camera = CameraController::Instance.Get();
    if (!camera || !cameraPoint) {
        Log::Warning("TutorialWithIndicatorHelper on '" + gameObject().name +
                     "': no camera or camera point; the step is timed from now");
        arrived();
        return;
    }
    camera->MoveToPoint(*cameraPoint, cameraMoveDuration, arrived);
}

void TutorialWithIndicatorHelper::OnCameraArrived(float tutorialDuration,
                                                  const std::function<void()>& completeTutorialCallback) {
    // A duration of 0 means the step ends by its own event, not by time.
    if (tutorialDuration <= 0.0f) return;
    // An earlier timer still running would end the new showing too soon.
    _completeTween.Kill();
    const Ref<TutorialWithIndicatorHelper> self(this);
    _completeTween = Tweens::DelayedCall(
        tutorialDuration,
        [self, completeTutorialCallback] {
            // Forgotten first: the callback ends the showing, which would otherwise kill this very call.
            if (self) self->_completeTween = Tween();
            if (completeTutorialCallback) completeTutorialCallback();
        },
        true);
}

void TutorialWithIndicatorHelper::CompleteTutorial() {
    // Hands the camera back before the cleanup, whether the end came from the timer or from the
    // step.
    if (CameraController* camera = CameraController::Instance.Get()) camera->SetCanFollow(true, 0.0f);
    if (GameObject* shown = _indicatorGO.Get()) Destroy(*shown);
    _indicatorGO.Reset();
    _completeTween.Kill();
}

void TutorialWithIndicatorHelper::OnDestroy() {
    // The timed call runs its callback even when the helper is gone, so it has to be dropped here.
    _completeTween.Kill();
    if (GameObject* shown = _indicatorGO.Get()) Destroy(*shown);
}
