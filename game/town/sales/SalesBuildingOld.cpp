/*
 * Moves accepted items one at a time from the player's stack to its own while the player stands in
 * the sale area. Entering the area takes a list of the sellable items, and Update works through
 * that list on a timer, handing each item over through its AddToStack component. The list is a
 * snapshot, so each entry is checked against the player's stack again at its turn.
 */
#include "game/town/sales/SalesBuildingOld.h"

#include "game/gameplay/collectables/AddToStack.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void SalesBuildingOld::OnEnable() {
    // Remembers the area actually subscribed to, so OnDisable unsubscribes from that one even if
    // interactionAreaForSale is reassigned in between.
    _subscribedArea = interactionAreaForSale;
    if (PlayerInteractionArea* area = _subscribedArea.Get())
        area->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &SalesBuildingOld::OnPlayerEnteredArea));
}

void SalesBuildingOld::OnDisable() {
    if (PlayerInteractionArea* area = _subscribedArea.Get())
        area->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &SalesBuildingOld::OnPlayerEnteredArea));
    _subscribedArea.Reset();
}

void SalesBuildingOld::OnPlayerEnteredArea(PlayerCharacter& player) {
    _timer = 0.0f;
    _playerStack = player.gameObject().GetComponentInChildren<CollectableStack>();
    CollectableStack* stack = _playerStack.Get();
    if (!stack || !stack->IsItemTypesExists(acceptedCollectableTypes)) return;
    _collectableItemsForSale.clear();
    if (auto items = stack->GetItemsByTypes(acceptedCollectableTypes))
        for (CollectableItem* item : *items) _collectableItemsForSale.emplace_back(item);
}

void SalesBuildingOld::Update() {
    CollectableStack* own = salesStack.Get();
    if (own && !own->HasCapacity() && !_itemsRemoving) {
        // Stays set while the loop runs, so a nested Update would not start a second clearing. The
        // loop ends when GetLastItem returns null.
        _itemsRemoving = true;
        while (CollectableItem* item = own->GetLastItem(true)) Destroy(item->gameObject());
        _itemsRemoving = false;
    }
    PlayerInteractionArea* area = interactionAreaForSale.Get();
    if (!area || !area->PlayerCharacter() || _collectableItemsForSale.empty() || !own) return;
    _timer += Time::deltaTime();
    if (_timer < saleFrequency) return;
    // Restarting from zero drops the excess and allows at most one item per frame: with 0.05 and
    // frames of 0.02 the timer reads 0.02, 0.04, 0.06, and the item moves on the third frame.
    _timer = 0.0f;
    // Copied before the erase, which would invalidate a reference to the front element. An entry
    // that fails the check below is already off the list and is not retried.
    Ref<CollectableItem> first = _collectableItemsForSale.front();
    _collectableItemsForSale.erase(_collectableItemsForSale.begin());
    CollectableItem* item = first.Get();
    CollectableStack* playerStack = _playerStack.Get();
    // Only an item still on the player's stack is the player's to sell.
    if (!item || !playerStack || !playerStack->Contains(item)) return;
    playerStack->RemoveItem(item);
    if (AddToStack* addToStack = item->gameObject().GetComponent<AddToStack>())
        addToStack->Execute(own->gameObject());
}
