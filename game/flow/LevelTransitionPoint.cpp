/*
 * Turns the player's arrival at the end of a level into one transition: the trigger freezes
 * movement, then either hands itself to the approval panel and waits, or goes straight on. Going
 * on reports the completed level, shows the fade and raises LevelTransitionStarted when the fade
 * is done. The activated flag spans the whole course and is cleared only by the rejection, so an
 * accepted point never fires twice. A missing panel shortens the course but does not stop it.
 */
#include "game/flow/LevelTransitionPoint.h"

#include <string>

#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

namespace {

int SavedLevelCounter() {
    return SaveManager::Instance ? SaveManager::Instance->state.levelCounter : 0;
}

void RaiseLevelTransitionStarted() {
    EventManager::Get<LevelTransitionStarted>().Execute();
}

}  // namespace

// The label is written on enabling and not refreshed later. A saved counter of 4 gives "GO TO
// LEVEL 5"; without a SaveManager the counter reads 0 and the label names level 1.
void LevelTransitionPoint::OnEnable() {
    if (Text* text = levelText.Get())
        text->text = "GO TO LEVEL " + std::to_string(Utility::SaturatingAdd(SavedLevelCounter(), 1));
}

void LevelTransitionPoint::OnTriggerEnter(Collider& other) {
    if (isLevelTransitionPointActivated) return;
    GameObject& entering = other.gameObject();
    if (!entering.GetComponent<PlayerCharacter>()) return;

    // Set before any panel opens, so further trigger entries during the question or the fade are
    // ignored. Colliders without a PlayerCharacter have already returned and leave the point
    // armed.
    isLevelTransitionPointActivated = true;
    playerMovementController = entering.GetComponent<PlayerMovementController>();
    if (PlayerMovementController* movement = playerMovementController.Get()) movement->SetCanMove(false);

    const GameDataManager* data = GameDataManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    if (data && data->ShowLevelChangeApprovalPanel()) {
        LevelChangeApprovalPanel* approval = ui ? ui->levelChangeApprovalPanel.Get() : nullptr;
        if (approval) {
            // The panel learns its point before it is shown; the return then leaves the player
            // frozen until one of the two answer methods is called.
            approval->SetLevelTransitionPoint(*this);
            ui->ShowPanel(Panel::Type::LevelChangeApprovalPanel);
            return;
        }
        // Nobody could answer the question: go on rather than leave the player frozen.
        Log::Warning("LevelTransitionPoint on '" + name() +
                     "': no level change approval panel; changing level");
    }
    DoLevelTransitionActions();
}

void LevelTransitionPoint::DoLevelTransitionActions() {
    const LevelManager* levels = LevelManager::Instance.Get();
    // Play time is now minus the level's start: started at 30 and finished at 95 reports 65.
    // Without a LevelManager the start counts as 0. The report goes out before the event, so the
    // counter is read before any listener reacts to it.
    const float startTime = levels ? levels->LevelStartTime() : 0.0f;
    if (GameEventManager* analytics = GameEventManager::Instance.Get())
        analytics->LevelCompleted(SavedLevelCounter(), Time::time() - startTime);

    UIManager* ui = UIManager::Instance.Get();
    LevelTransitionPanel* fade = ui ? ui->levelTransitionPanel.Get() : nullptr;
    if (!fade) {
        Log::Warning("LevelTransitionPoint on '" + name() +
                     "': no level transition panel; changing level at once");
        RaiseLevelTransitionStarted();
        return;
    }
    ui->ShowPanel(Panel::Type::LevelTransition);
    // The point goes with its level during the change, so the callback holds nothing of it.
    fade->FadeIn(fadeInSeconds, RaiseLevelTransitionStarted);
}

// The player is stopped and moved to the town before input returns and the flag is cleared, so the
// point is rearmed only after the teleport was asked for.
void LevelTransitionPoint::LevelTransitionRejected() {
    if (PlayerMovementController* movement = playerMovementController.Get()) {
        movement->StopMovement();
        movement->TeleportToTownStartingPoint();
        movement->SetCanMove(true);
    }
    playerMovementController.Reset();
    isLevelTransitionPointActivated = false;
}
