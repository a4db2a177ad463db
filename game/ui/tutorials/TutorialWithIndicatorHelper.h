#pragma once
#include <functional>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"

class GameObject;
class Transform;

// Beside an indicator step on its object: shows the step's indicator, takes the camera to the step's
// point and, once the camera is there, times the step's end. One indicator per helper. Main thread only.
class TutorialWithIndicatorHelper final : public Behaviour {
public:
    static constexpr float cameraMoveDuration = 1.0f;  // seconds

    // Replaces a shown indicator with a new one at indicatorPoint (identity rotation, scene root) and
    // moves the camera to cameraPoint. When the camera arrives and tutorialDuration > 0, the callback is
    // due tutorialDuration seconds of real time later (replacing one still pending); with 0 or less, or
    // when the camera move is cancelled first, nothing is timed. Missing points are logged: without a
    // camera point (or a camera) the timer starts at once.
    void StartTutorial(Transform* cameraPoint, Transform* indicatorPoint,
                       const std::optional<Template>& indicatorTemplate, float tutorialDuration,
                       std::function<void()> completeTutorialCallback);
    // The camera follows the player again at once (a move under way stops), the indicator goes, and a
    // timed end still pending is dropped, so a showing ends once.
    void CompleteTutorial();

    GameObject* IndicatorGO() const { return _indicatorGO.Get(); }
    bool HasPendingCompletion() const { return _completeTween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void OnCameraArrived(float tutorialDuration, const std::function<void()>& completeTutorialCallback);

    Ref<GameObject> _indicatorGO;
    Tween _completeTween;
};
