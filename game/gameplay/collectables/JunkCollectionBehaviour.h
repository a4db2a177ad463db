#pragma once
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectablePhysicsController;
class Junk;
class UndergroundObject2;

// Counts the junk item into the saved junk list and uses it up. At the player's junk capacity the item
// drops loose instead and nothing is counted or raised. Raises JunkCollected, then MaxJunkCapacityReached
// when this item filled the capacity.
class JunkCollectionBehaviour final : public CollectionBehaviour {
public:
    void Execute(GameObject& collector) override;

protected:
    void Awake() override;

private:
    Ref<Junk> junk;
    Ref<CollectablePhysicsController> physicsController;
    Ref<CollectableItem> item;
    Ref<UndergroundObject2> undergroundObject;  // none for junk that was never buried
};
