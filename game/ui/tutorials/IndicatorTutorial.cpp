/*
 * Runs a showing for the derived steps: StartTutorial hands the points, template and duration to
 * the helper, and a tap or the helper's timed callback leads to CompleteTutorial.
 * _isTutorialStarted and _hasEnded guard the end, so a tap before the showing does nothing and a
 * tap and the timer cannot both complete the step.
 */
#include "game/ui/tutorials/IndicatorTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void IndicatorTutorial::Awake() {
    _tutorialHelper = GetComponent<TutorialWithIndicatorHelper>();
    if (!_tutorialHelper)
        Log::Warning("IndicatorTutorial on '" + gameObject().name +
                     "' has no TutorialWithIndicatorHelper beside it; it shows nothing");
}

void IndicatorTutorial::OnEnable() {
    EventManager::Get<FingerDown>().AddListener(this, &IndicatorTutorial::OnFingerDown);
}

void IndicatorTutorial::OnDisable() {
    EventManager::Get<FingerDown>().RemoveListener(this, &IndicatorTutorial::OnFingerDown);
}

void IndicatorTutorial::OnFingerDown() {
    CompleteTutorial();
}

void IndicatorTutorial::StartTutorial() {
    if (_hasEnded || isMarkedForDestruction()) return;  // a start that comes due after the end
    _isTutorialStarted = true;
    EventManager::Get<TutorialStarted>().Execute(this);
    TutorialWithIndicatorHelper* helper = _tutorialHelper.Get();
    // Without a helper there is no indicator and no timed end, but the step already counts as
    // started, so a tap still completes it.
    if (!helper) return;

    // The timed end belongs to the helper, which stays when the step goes: a showing whose step was
    // removed meanwhile still ends, with the step no longer there to name.
    const Ref<IndicatorTutorial> self(this);
    const Ref<TutorialWithIndicatorHelper> helperRef(helper);
    helper->StartTutorial(
        cameraPoint.Get(), indicatorPoint.Get(), indicatorTemplate, tutorialDuration, [self, helperRef] {
            if (IndicatorTutorial* step = self.Get(); step && !step->isMarkedForDestruction()) {
                step->CompleteTutorial();
                return;
            }
            // The step is gone or marked for destruction here, so listeners must accept a null
            // step. The event still closes the earlier TutorialStarted, and the helper is told to
            // finish directly.
            EventManager::Get<TutorialEnded>().Execute(self.Get());
            if (helperRef) helperRef->CompleteTutorial();
        });
}

void IndicatorTutorial::CompleteTutorial() {
    if (!_isTutorialStarted || _hasEnded) return;
    // Set before the event goes out, so a listener that leads back here finds the step ended and
    // the rest runs once.
    _hasEnded = true;
    EventManager::Get<TutorialEnded>().Execute(this);
    if (TutorialWithIndicatorHelper* helper = _tutorialHelper.Get()) helper->CompleteTutorial();
    if (SaveManager* save = SaveManager::Instance.Get()) save->CompleteTutorial(tutorialID);
    RemoveTutorial(removalDelay);
}
