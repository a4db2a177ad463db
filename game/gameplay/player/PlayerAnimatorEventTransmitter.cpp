/*
 * Passes clip event names through one exact comparison, and a match raises the event that makes
 * PlayerDigController dig.
 */
#include "game/gameplay/player/PlayerAnimatorEventTransmitter.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"

void PlayerAnimatorEventTransmitter::TriggerAnimationEvent(const std::string& identifier) {
    if (identifier == digEventName) EventManager::Get<::Dig>().Execute();
}

void PlayerAnimatorEventTransmitter::OnAnimationEvent(const std::string& name) {
    TriggerAnimationEvent(name);
}
