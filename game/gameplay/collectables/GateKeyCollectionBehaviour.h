#pragma once
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class UndergroundObject2;

// Counts the gate key into the saved key amount, raises GateKeyCollected and uses the key up.
class GateKeyCollectionBehaviour final : public CollectionBehaviour {
public:
    void Execute(GameObject& collector) override;

protected:
    void Awake() override;

private:
    Ref<CollectableItem> item;
    Ref<UndergroundObject2> undergroundObject;  // none for a key that was never buried
};
