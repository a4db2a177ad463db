#pragma once
#include <optional>

#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class Transform;
class TutorialWithIndicatorHelper;

// The common life of the steps that point at something: when its moment comes the step shows an
// indicator, the camera flies to the step's point, and the step ends by its timer (tutorialDuration after
// the camera arrived) or at the player's next tap, marking its identifier completed and removing itself
// 0.1 s later. A step derives from it, decides when StartTutorial runs and may add to CompleteTutorial.
// Needs a TutorialWithIndicatorHelper on its object.
class IndicatorTutorial : public Tutorial {
public:
    static constexpr float removalDelay = 0.1f;  // seconds from the end to the step's removal

    std::optional<Template> indicatorTemplate;  // per-object setting
    Ref<Transform> indicatorPoint;              // where the indicator stands
    Ref<Transform> cameraPoint;                 // where the camera looks from while the step shows
    float tutorialDuration = 3.0f;              // seconds after the camera arrived; 0 or less: a tap ends it

    bool IsTutorialStarted() const { return _isTutorialStarted; }

protected:
    void Awake() override;     // finds the helper
    void OnEnable() override;  // FingerDown
    void OnDisable() override;

    // Raises TutorialStarted and shows: indicator, camera move, timed end. Starting again while showing
    // shows again (a new indicator, a new camera move).
    void StartTutorial();
    // Ends the showing once: TutorialEnded, camera and indicator back, the identifier completed, removal.
    // Nothing unless the step is showing.
    virtual void CompleteTutorial();
    // A tap ends a showing.
    virtual void OnFingerDown();

    bool _isTutorialStarted = false;
    bool _hasEnded = false;
    Ref<TutorialWithIndicatorHelper> _tutorialHelper;
};
