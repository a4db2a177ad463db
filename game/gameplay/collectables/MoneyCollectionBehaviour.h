#pragma once
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class CollectableItem;
class PersistentFloatingTextController;

// Adds the money item's value to the player's money, counts it into the running "+N" text over the
// collector (made from runningTextTemplate when the collector has none that is still counting), and uses
// the item up.
class MoneyCollectionBehaviour final : public CollectionBehaviour {
public:
    static constexpr Vector3 runningTextOffset{0.0f, 5.0f, 0.0f};  // above the collector's position

    Template runningTextTemplate;  // editor setting: carries a PersistentFloatingTextController

    void Execute(GameObject& collector) override;

protected:
    void Awake() override;

private:
    PersistentFloatingTextController* FindOrCreateRunningText(GameObject& collector) const;

    Ref<CollectableItem> item;
};
