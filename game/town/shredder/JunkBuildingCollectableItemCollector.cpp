/*
 * Turns items that enter the trigger into a reported value; the report goes out before
 * ResetAndDespawn, and colliders whose object has no CollectableItem are ignored.
 */
#include "game/town/shredder/JunkBuildingCollectableItemCollector.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void JunkBuildingCollectableItemCollector::OnTriggerEnter(Collider& other) {
    CollectableItem* item = other.gameObject().GetComponent<CollectableItem>();
    if (!item) return;
    if (ItemCollected) ItemCollected(item->CollectableItemData().value);
    item->ResetAndDespawn();
}
