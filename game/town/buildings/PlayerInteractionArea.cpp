/*
 * Turns the physics trigger callbacks of a zone into enter and exit events that carry the player.
 * Both handlers update the stored player before raising their event, so a listener that reads
 * PlayerCharacter() already sees the new state: the player on entry, null on exit.
 */
#include "game/town/buildings/PlayerInteractionArea.h"

#include "game/gameplay/player/PlayerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void PlayerInteractionArea::Awake() {
    _areaCollider = gameObject().GetComponent<Collider>();
}

void PlayerInteractionArea::SetColliderTriggerActive(bool active) {
    if (Collider* collider = _areaCollider.Get()) collider->SetIsTrigger(active);
}

void PlayerInteractionArea::OnTriggerEnter(Collider& other) {
    ::PlayerCharacter* player = other.gameObject().GetComponent<::PlayerCharacter>();
    if (!player) return;
    _playerCharacter = player;
    PlayerEnteredArea.Invoke(*player);
    // The scale is set, not multiplied, so with the default amount a repeated entry leaves it at
    // 1.1 and not 1.21.
    if (scaleUpWhenEntered) {
        if (Transform* holder = interactionAreaUIHolder.Get()) holder->SetLocalScale(Vector3(scaleUpAmount));
    }
}

void PlayerInteractionArea::OnTriggerExit(Collider& other) {
    ::PlayerCharacter* player = other.gameObject().GetComponent<::PlayerCharacter>();
    if (!player) return;
    _playerCharacter = nullptr;
    PlayerExitedArea.Invoke(*player);
    if (scaleUpWhenEntered) {
        if (Transform* holder = interactionAreaUIHolder.Get()) holder->SetLocalScale(Vector3(1.0f));
    }
}

void PlayerInteractionArea::OnDisable() {
    // Buildings read PlayerCharacter straight after they switch their area back on, so it is kept here.
    Transform* holder = interactionAreaUIHolder.Get();
    if (!holder) return;
    // The marking is hidden only when the object or a parent went inactive; disabling just this
    // component leaves it showing.
    if (!gameObject().activeInHierarchy()) holder->gameObject().SetActive(false);
    if (scaleUpWhenEntered) holder->SetLocalScale(Vector3(1.0f));
}
