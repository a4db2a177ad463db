/*
 * Supplies the base taker with items from the stack of the player in the area. Entering stores
 * that stack and a list of its matching items, and leaving drops the stack. Between the two,
 * AvailableAmount and GetCollectableObject check the list against the stack again, because it can
 * change after the list was made.
 */
#include "game/gameplay/takers/CollectableItemTaker.h"

#include <algorithm>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"

namespace {
using PlayerHandler = Delegate<void(PlayerCharacter&)>;
}

void CollectableItemTaker::OnEnable() {
    if (!playerInteractionArea) return;
    // Remembered separately so that OnDisable unsubscribes from this same area even if
    // playerInteractionArea is set to another one meanwhile.
    _subscribedArea = playerInteractionArea;
    _subscribedArea->PlayerEnteredArea.Add(
        PlayerHandler(this, &CollectableItemTaker::OnPlayerEnteredInteractionArea));
    _subscribedArea->PlayerExitedArea.Add(
        PlayerHandler(this, &CollectableItemTaker::OnPlayerExitedInteractionArea));
}

void CollectableItemTaker::OnDisable() {
    if (_subscribedArea) {
        _subscribedArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &CollectableItemTaker::OnPlayerEnteredInteractionArea));
        _subscribedArea->PlayerExitedArea.RemoveLast(
            PlayerHandler(this, &CollectableItemTaker::OnPlayerExitedInteractionArea));
    }
    _subscribedArea = nullptr;
}

void CollectableItemTaker::OnPlayerEnteredInteractionArea(PlayerCharacter& player) {
    const PlayerStackController* controller = player.gameObject().GetComponent<PlayerStackController>();
    CollectableStack* stack = controller ? controller->CollectableStack() : nullptr;
    _collectableStack = stack;
    // Cleared before the stack check, so a player without a stack does not inherit the list of an
    // earlier visit.
    _collectableItemsToTake.clear();
    if (!stack) return;
    if (const auto items = stack->GetItemsByTypes({requiredItemType}))
        for (CollectableItem* item : *items) _collectableItemsToTake.emplace_back(item);
}

void CollectableItemTaker::OnPlayerExitedInteractionArea(PlayerCharacter& /*player*/) {
    // The list may stay filled: without a stack the amount is 0 and no object is handed out, and
    // the next entry rebuilds it.
    _collectableStack = nullptr;
}

bool CollectableItemTaker::IsCollectableItemAvailable() const {
    return AvailableAmount() > 0;
}

int CollectableItemTaker::AvailableAmount() const {
    const CollectableStack* stack = _collectableStack.Get();
    if (!stack) return 0;
    // Counts instead of using the list size: with 5 items listed and 2 of them gone from the
    // stack, the answer is 3.
    return static_cast<int>(std::count_if(
        _collectableItemsToTake.begin(), _collectableItemsToTake.end(),
        [stack](const Ref<CollectableItem>& item) { return item && stack->Contains(item.Get()); }));
}

GameObject* CollectableItemTaker::GetCollectableObject() {
    CollectableStack* stack = _collectableStack.Get();
    while (stack && !_collectableItemsToTake.empty()) {
        // Copied, not referenced, because the erase on the next line removes the list element.
        const Ref<CollectableItem> item = _collectableItemsToTake.front();
        _collectableItemsToTake.erase(_collectableItemsToTake.begin());
        // Sold, dropped or handed to a building since the list was made: not ours to take.
        if (!item || !stack->Contains(item.Get())) continue;
        // Off the stack before it is handed over, so the flight that follows does not move
        // something the stack still holds.
        stack->RemoveItem(item.Get());
        return &item->gameObject();
    }
    return nullptr;
}
