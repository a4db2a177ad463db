/*
 * Takes accepted items one by one off the stack of the player in the area and throws them to the
 * move point, where their physics is switched on. The enter event stores the player's stack and a
 * snapshot of its accepted items, Update works through that list on a timer, and the exit event
 * drops the stack, which stops the taking.
 */
#include "game/town/shredder/JunkBuilding.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/JunkBuildingTrayController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace {
using PlayerHandler = Delegate<void(PlayerCharacter&)>;
}

void JunkBuilding::Awake() {
    _trayController = gameObject().GetComponent<JunkBuildingTrayController>();
}

void JunkBuilding::OnEnable() {
    if (!playerInteractionArea) return;
    // OnDisable has to unsubscribe from this same area, even if playerInteractionArea points
    // elsewhere by then.
    _subscribedArea = playerInteractionArea;
    _subscribedArea->PlayerEnteredArea.Add(PlayerHandler(this, &JunkBuilding::OnPlayerEnteredArea));
    _subscribedArea->PlayerExitedArea.Add(PlayerHandler(this, &JunkBuilding::OnPlayerExitedArea));
}

void JunkBuilding::OnDisable() {
    if (_subscribedArea) {
        _subscribedArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &JunkBuilding::OnPlayerEnteredArea));
        _subscribedArea->PlayerExitedArea.RemoveLast(PlayerHandler(this, &JunkBuilding::OnPlayerExitedArea));
    }
    _subscribedArea = nullptr;
}

void JunkBuilding::OnPlayerEnteredArea(PlayerCharacter& player) {
    CollectableStack* stack = player.gameObject().GetComponentInChildren<CollectableStack>();
    _playerStack = stack;
    // Cleared before the stack check, so that a list from an earlier visit does not survive an
    // entry without a stack.
    _itemsOfAcceptableTypes.clear();
    if (!stack) return;
    if (const auto items = stack->GetItemsByTypes(acceptedItemTypes))
        for (CollectableItem* item : *items) _itemsOfAcceptableTypes.emplace_back(item);
}

void JunkBuilding::OnPlayerExitedArea(PlayerCharacter& /*player*/) {
    // The item list can stay: Update ignores it without a stack, and the next entry rebuilds it.
    _playerStack = nullptr;
}

void JunkBuilding::Update() {
    CollectableStack* stack = _playerStack.Get();
    const bool inArea = stack && playerInteractionArea && playerInteractionArea->PlayerCharacter();
    if (!inArea || _itemsOfAcceptableTypes.empty()) {
        // The first item therefore goes a full itemGatheringFrequency after the player arrives.
        _itemGatherTimer = 0.0f;
        return;
    }
    _itemGatherTimer += Time::deltaTime();
    if (_itemGatherTimer < itemGatheringFrequency) return;
    _itemGatherTimer = 0.0f;
    const Ref<CollectableItem> item = _itemsOfAcceptableTypes.front();
    _itemsOfAcceptableTypes.erase(_itemsOfAcceptableTypes.begin());
    // Gone from the stack some other way since it was listed: nothing to take this time.
    if (!item || !stack->Contains(item.Get())) return;
    stack->RemoveItem(item.Get());
    Transform& moving = item->transform();
    // A tween still running on the item would pull against the jump.
    Tweens::KillAll(moving);
    moving.SetParent(transform(), true);
    const Vector3 target = itemMovePoint ? itemMovePoint->position() : transform().position();
    // The height passed is the target's own y plus yMaxPointAmount: 1 and 2 give 3.
    Tweens::Jump(moving, target, target.y + yMaxPointAmount, 1, jumpSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([item] {
            // The callback holds its own Ref, as the item may be destroyed in flight.
            if (!item) return;
            if (auto* physics = item->gameObject().GetComponent<CollectablePhysicsController>())
                physics->ActivatePhysics();
        });
}
