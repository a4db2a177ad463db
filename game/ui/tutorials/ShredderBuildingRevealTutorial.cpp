/*
 * The first junk event raises TutorialStarted and starts a delayed routine, which completes the
 * step, turns the HUD hints on and hands over to RevealWithTutorial. The hints go off when
 * TutorialEnded comes back carrying this step, so the listener has to stay subscribed past the
 * step's completion.
 */
#include "game/ui/tutorials/ShredderBuildingRevealTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"

namespace {

GamePanel* TheGamePanel() {
    const UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->gamePanel.Get() : nullptr;
}

}  // namespace

void ShredderBuildingRevealTutorial::OnEnable() {
    EventManager::Get<JunkCollected>().AddListener(this, &ShredderBuildingRevealTutorial::OnJunkCollected);
    EventManager::Get<TutorialEnded>().AddListener(this, &ShredderBuildingRevealTutorial::OnTutorialEnded);
}

void ShredderBuildingRevealTutorial::OnDisable() {
    EventManager::Get<JunkCollected>().RemoveListener(this, &ShredderBuildingRevealTutorial::OnJunkCollected);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &ShredderBuildingRevealTutorial::OnTutorialEnded);
}

void ShredderBuildingRevealTutorial::OnJunkCollected() {
    if (IsCompleted() || _isTutorialTriggered) return;
    // Completion is recorded only after startDelay, so this flag is what keeps a second piece of
    // junk in that gap from starting another reveal.
    _isTutorialTriggered = true;
    EventManager::Get<TutorialStarted>().Execute(this);
    StartRoutine(RevealAfterDelay());
}

Routine ShredderBuildingRevealTutorial::RevealAfterDelay() {
    co_await WaitForSeconds(startDelay);
    MarkCompleted();
    // Before the reveal: a shredder without a building tutorial ends the step inside it, and the end
    // must find the pulse and the arrow to stop.
    if (GamePanel* panel = TheGamePanel()) {
        panel->SetJunkIndicatorAnimationActive(true);
        panel->SetJunkArrowIndicatorActive(true);
    }
    RevealWithTutorial(BuildingID::Shredder, false);
}

void ShredderBuildingRevealTutorial::OnTutorialEnded(Tutorial* tutorial) {
    // Steps share this event, each passing itself; the end of another one must leave the pulse and
    // arrow on.
    if (tutorial != this) return;
    if (GamePanel* panel = TheGamePanel()) {
        panel->SetJunkIndicatorAnimationActive(false);
        panel->SetJunkArrowIndicatorActive(false);
    }
}
