/*
 * Turns the player's trigger contacts into a stored reference, a border visibility change and an
 * enter or exit event, so the reference doubles as the inside flag.
 */
#include "game/gameplay/ground/DiggableAreaTriggerController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/ground/DiggableGroundSeparator.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void DiggableAreaTriggerController::OnTriggerEnter(Collider& other) {
    PlayerCharacter* player = other.gameObject().GetComponent<PlayerCharacter>();
    if (!player) return;
    // Set before the event is raised, so a listener that asks IsPlayerInsideDiggableArea gets
    // true.
    playerCharacter = player;
    if (diggableGroundSeparator) diggableGroundSeparator->ChangeVisibility(false);
    EventManager::Get<PlayerEnteredDiggableGround>().Execute();
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::EnteredDigArea);
}

void DiggableAreaTriggerController::OnTriggerExit(Collider& other) {
    if (!other.gameObject().GetComponent<PlayerCharacter>()) return;
    // Cleared before the exit event for the same reason: listeners already see the player as
    // outside.
    playerCharacter.Reset();
    if (diggableGroundSeparator) diggableGroundSeparator->ChangeVisibility(true);
    EventManager::Get<PlayerExitedDiggableGround>().Execute();
}
