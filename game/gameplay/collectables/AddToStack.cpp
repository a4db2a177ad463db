/*
 * Puts a collected item into the collector's stack. Awake finds the components beside it; Execute
 * reserves the slot by adding the item first, then parents it to the stack and sends it to the
 * slot, and runs afterMovementBehaviour on arrival. If the stack can't take the item, Execute ends
 * in DropLoose instead.
 */
#include "game/gameplay/collectables/AddToStack.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/collectables/ObjectMovementBehaviour.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void AddToStack::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
    physicsController = gameObject().GetComponent<CollectablePhysicsController>();
}

void AddToStack::Execute(GameObject& collector) {
    if (!item) {
        Log::Warning("AddToStack on '" + gameObject().name +
                     "' has no CollectableItem beside it; nothing stacked.");
        return;
    }
    CollectableStack* stack = collector.GetComponentInChildren<CollectableStack>();
    if (!stack) return;

    // AddItem can still refuse after both tests pass, so nothing on the item is changed until it
    // has accepted.
    if (stack->HasCapacity() && !stack->IsCloseToAdd()) {
        // The slot depends on the count before the add.
        const Vector3 slot = stack->GetNextItemPosition();
        if (stack->AddItem(*item)) {
            if (item->CollectableItemData().itemType == CollectableItemType::Dirt)
                if (Dirt* dirt = gameObject().GetComponent<Dirt>()) dirt->ResetAndRemoveFromOwnArea();
            if (physicsController) physicsController->ResetObject();
            // The parent is set before the move because the slot is a position local to the stack.
            // Keeping the world pose lets the flight start where the item is now.
            transform().SetParent(stack->transform(), true);

            // The flight may end much later, so the callback holds Refs and does nothing if the
            // follow-up behaviour or the collector is gone by then.
            const Ref<CollectionBehaviour> after = afterMovementBehaviour;
            const Ref<GameObject> collectorRef(collector);
            auto arrived = [after, collectorRef] {
                if (after && collectorRef) after->Execute(*collectorRef);
            };
            // Both branches end at the slot with zero local rotation and run the same arrival
            // step.
            if (ObjectMovementBehaviour* movement = movementBehaviour.Get()) {
                movement->MoveToPosition(slot, Vector3(0.0f), arrived);
            } else {
                // Content without a flight: the item takes its slot at once rather than hang where it was.
                transform().SetLocalPosition(slot);
                transform().SetLocalEulerAngles(Vector3(0.0f));
                arrived();
            }
            // Runs as soon as the move has been started, without waiting for arrival.
            LeaveSaveScopes(gameObject());
            return;
        }
    }
    // Reached by a full stack, a closed one and a refused add alike.
    DropLoose(*item);
}
