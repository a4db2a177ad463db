#pragma once
#include <functional>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Behaviour.h"

class CollectableItem;
class Collider;

// A trigger laid over a building's ground: an item of its type that lands there after missing the
// building becomes a loose town object, collectable at once, and is reported to the owning tank.
class BuildingGroundCollectableController : public Behaviour {
public:
    CollectableItemType typeForCheck{};                                    // per-object setting
    std::function<void(CollectableItem&)> CollectableItemFallsIntoGround;  // set by the tank's controller

protected:
    void OnTriggerEnter(Collider& other) override;
};
