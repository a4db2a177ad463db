#pragma once
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectablePhysicsController;

// Puts the item onto the first stack of the collector (its object or a child): it takes the next slot,
// joins the stack at once and then flies to the slot with movementBehaviour. A full stack, one closed to
// add or a refused add drops the item loose where it is; a collector without a stack keeps it, parented
// and inactive. Also run directly by buildings that fill a stack of their own.
class AddToStack final : public CollectionBehaviour {
public:
    void Execute(GameObject& collector) override;

protected:
    void Awake() override;

private:
    Ref<CollectableItem> item;
    Ref<CollectablePhysicsController> physicsController;  // may be none
};
