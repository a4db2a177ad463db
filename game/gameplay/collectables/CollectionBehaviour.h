#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class GameObject;
class ObjectMovementBehaviour;

// What an item does once it has reached its collector (stack it, pay money, use a key...). The
// collector is the collecting character's scene object, valid for the call.
class CollectionBehaviour : public Behaviour {
public:
    Ref<ObjectMovementBehaviour> movementBehaviour;  // editor setting; how a stacked item flies to its slot
    Ref<CollectionBehaviour>
        afterMovementBehaviour;  // editor setting; run when that flight ends, may be none

    virtual void Execute(GameObject& collector) = 0;

    // Detached to the scene root where it is, collectable again unless an activation wait runs, and its
    // physics on when it has a physics controller: it drops and can be picked up again.
    static void DropLoose(CollectableItem& item);

protected:
    // The item leaves the town's and the current level's save scopes: from now on it is saved by whoever
    // holds it, or not at all once it is used up. Nothing without a SavableObject.
    static void LeaveSaveScopes(GameObject& itemObject);
    // The white "+1" over the collector, from the SimpleFloatingText pool, parented to the collector.
    static void ShowPlusOneText(GameObject& collector);
};
