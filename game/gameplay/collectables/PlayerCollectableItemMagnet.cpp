/*
 * Sweeps a sphere around the player at intervals and asks the items it finds to collect
 * themselves. Update only keeps the time; CollectItemsInReach does the physics query and the
 * filtering, and can also be called directly.
 */
#include "game/gameplay/collectables/PlayerCollectableItemMagnet.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void PlayerCollectableItemMagnet::Awake() {
    stackController = gameObject().GetComponent<PlayerStackController>();
}

void PlayerCollectableItemMagnet::Update() {
    timer += Time::deltaTime();
    if (timer < sweepInterval) return;
    // Restarts from zero instead of carrying the excess over: with frames of 0.04 s the sweep
    // comes on the third, at 0.12 s, and at most once per frame.
    timer = 0.0f;
    CollectItemsInReach();
}

void PlayerCollectableItemMagnet::CollectItemsInReach() {
    const Vector3 centre = transform().position() + Vector3(0.0f, yOffset, 0.0f);
    // Without a stack controller or a stack, stackable items are skipped while others are still
    // collected.
    const CollectableStack* stack = stackController ? stackController->CollectableStack() : nullptr;
    for (Collider* collider : Physics::OverlapSphere(centre, radius, collectableLayerMask)) {
        CollectableItem* item = collider->gameObject().GetComponent<CollectableItem>();
        if (!item || !item->IsActive()) continue;
        // Asked per item: stackable items still flying here have not taken their slot yet.
        if (item->IsStackable() && !(stack && stack->HasCapacity())) continue;
        item->Collect(gameObject());
    }
}
