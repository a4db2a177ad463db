/*
 * Counts the diggable grounds under the player and keeps one delayed wait; a wait that runs to its
 * end on a ground turns the message on and raises TutorialStarted. The first dig stops the wait,
 * turns the message off, raises TutorialEnded and completes the step. The handlers and the wait
 * share the ground count, the dig flag and the routine handle.
 */
#include "game/ui/tutorials/ReleaseToDigTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"

namespace {

constexpr float removalDelay = 0.1f;

void SetReleaseToDigTextActive(bool active) {
    const UIManager* ui = UIManager::Instance.Get();
    if (GamePanel* panel = ui ? ui->gamePanel.Get() : nullptr) panel->SetReleaseToDigTextActive(active);
}

}  // namespace

void ReleaseToDigTutorial::OnEnable() {
    EventManager::Get<PlayerEnteredDiggableGround>().AddListener(
        this, &ReleaseToDigTutorial::OnPlayerEnteredDiggableGround);
    EventManager::Get<PlayerExitedDiggableGround>().AddListener(
        this, &ReleaseToDigTutorial::OnPlayerExitedDiggableGround);
    EventManager::Get<::Dig>().AddListener(this, &ReleaseToDigTutorial::OnDig);
}

void ReleaseToDigTutorial::OnDisable() {
    EventManager::Get<PlayerEnteredDiggableGround>().RemoveListener(
        this, &ReleaseToDigTutorial::OnPlayerEnteredDiggableGround);
    EventManager::Get<PlayerExitedDiggableGround>().RemoveListener(
        this, &ReleaseToDigTutorial::OnPlayerExitedDiggableGround);
    EventManager::Get<::Dig>().RemoveListener(this, &ReleaseToDigTutorial::OnDig);
}

void ReleaseToDigTutorial::OnPlayerEnteredDiggableGround() {
    // Counted ahead of the return, so entries and exits stay paired whatever state the step is in.
    ++_groundsUnderPlayer;
    if (IsCompleted() || _isDigHappened) return;
    // One wait at a time: an older one running out later would show the message off the ground.
    StopRoutine(_pendingWait);
    _pendingWait = StartRoutine(ShowAfterDelay());
}

void ReleaseToDigTutorial::OnPlayerExitedDiggableGround() {
    // An exit whose entry was not heard leaves the count at 0; at -1 the next entry would only
    // reach 0 and its wait would show nothing.
    if (_groundsUnderPlayer > 0) --_groundsUnderPlayer;
    if (IsCompleted()) return;
    StopRoutine(_pendingWait);
    _pendingWait = RoutineHandle();
}

Routine ReleaseToDigTutorial::ShowAfterDelay() {
    co_await WaitForSeconds(messageDelay);
    // Off the ground no dig can come to end the step, and the player's input would stay off.
    if (_isDigHappened || _groundsUnderPlayer <= 0) co_return;
    SetReleaseToDigTextActive(true);
    EventManager::Get<TutorialStarted>().Execute(this);
}

void ReleaseToDigTutorial::OnDig() {
    if (IsCompleted() || _isDigHappened) return;
    _isDigHappened = true;
    StopRoutine(_pendingWait);
    SetReleaseToDigTextActive(false);
    // Raised even if the message never showed; TutorialManager then finds no entry to erase.
    EventManager::Get<TutorialEnded>().Execute(this);
    MarkCompleted();
    RemoveTutorial(removalDelay);
}
