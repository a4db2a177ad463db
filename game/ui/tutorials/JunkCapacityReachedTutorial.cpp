/*
 * Shows the step at the first full junk load, at once or, while another panel is up, when the game
 * panel is next the last selected one. The HUD's junk arrow goes on in Show and off in
 * CompleteTutorial, alongside the base's indicator.
 */
#include "game/ui/tutorials/JunkCapacityReachedTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"

namespace {

// False without a UIManager or a selected panel, so a waiting step keeps waiting.
bool IsGamePanelLastSelected() {
    const UIManager* ui = UIManager::Instance.Get();
    const Panel* last = ui ? ui->LastSelectedPanel() : nullptr;
    return last && last->panelType == Panel::Type::Game;
}

void SetJunkArrowActive(bool active) {
    const UIManager* ui = UIManager::Instance.Get();
    if (GamePanel* panel = ui ? ui->gamePanel.Get() : nullptr) panel->SetJunkArrowIndicatorActive(active);
}

}  // namespace

void JunkCapacityReachedTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<MaxJunkCapacityReached>().AddListener(
        this, &JunkCapacityReachedTutorial::OnMaxJunkCapacityReached);
}

void JunkCapacityReachedTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<MaxJunkCapacityReached>().RemoveListener(
        this, &JunkCapacityReachedTutorial::OnMaxJunkCapacityReached);
}

void JunkCapacityReachedTutorial::OnMaxJunkCapacityReached() {
    if (IsCompleted() || _isTutorialStarted) return;
    // Set before the wait, so a second capacity report while waiting changes nothing and a tap ends it.
    _isTutorialStarted = true;
    if (IsGamePanelLastSelected()) {
        Show();
        return;
    }
    _waitForGamePanel = StartRoutine(ShowOnGamePanel());
}

Routine JunkCapacityReachedTutorial::ShowOnGamePanel() {
    co_await WaitUntil(IsGamePanelLastSelected);
    Show();
}

void JunkCapacityReachedTutorial::Show() {
    StartTutorial();
    // StartTutorial raises events, and a listener may end the step during them; CompleteTutorial
    // has then already switched the arrow off, and it must not come on again.
    if (!_hasEnded) SetJunkArrowActive(true);
}

void JunkCapacityReachedTutorial::CompleteTutorial() {
    // Repeats the base's check because every tap arrives here: without it, taps before the start
    // or after the end would still reach the routine and the arrow.
    if (!_isTutorialStarted || _hasEnded) return;
    // A tap may end the step while ShowOnGamePanel is still waiting, and that wait has nothing
    // left to show.
    StopRoutine(_waitForGamePanel);
    IndicatorTutorial::CompleteTutorial();
    SetJunkArrowActive(false);
}
