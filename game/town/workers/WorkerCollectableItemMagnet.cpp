/*
 * Counts frame time up to the sweep interval, then looks up the colliders in a sphere around the
 * worker and hands the worker's object to each accepted item's Collect.
 */
#include "game/town/workers/WorkerCollectableItemMagnet.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/workers/WorkerStackController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void WorkerCollectableItemMagnet::Awake() {
    stackController = gameObject().GetComponent<WorkerStackController>();
}

void WorkerCollectableItemMagnet::Update() {
    timer += Time::deltaTime();
    if (timer < sweepInterval) return;
    // Restarts from zero instead of carrying the excess over, so a 0.25 s frame gives one sweep,
    // not two.
    timer = 0.0f;
    CollectItemsInReach();
}

void WorkerCollectableItemMagnet::CollectItemsInReach() {
    const Vector3 centre = transform().position() + Vector3(0.0f, yOffset, 0.0f);
    // Without a stack, stackable items are passed over, while dirt or ingots that are not
    // stackable are still collected.
    const CollectableStack* stack = stackController ? stackController->CollectableStack() : nullptr;
    for (Collider* collider : Physics::OverlapSphere(centre, radius, collectableLayerMask)) {
        CollectableItem* item = collider->gameObject().GetComponent<CollectableItem>();
        if (!item || !item->IsActive()) continue;
        const CollectableItemType type = item->CollectableItemData().itemType;
        if (type != CollectableItemType::Dirt && type != CollectableItemType::Ingot) continue;
        // Asked per item: stackable items still flying here have not taken their slot yet.
        if (item->IsStackable() && !(stack && stack->HasCapacity())) continue;
        item->Collect(gameObject());
    }
}
