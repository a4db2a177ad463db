#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

class Collider;

// An item entering its trigger reports its value through ItemCollected (when set) and goes back to its
// pool.
class JunkBuildingCollectableItemCollector : public Behaviour {
public:
    std::function<void(int)> ItemCollected;

protected:
    void OnTriggerEnter(Collider& other) override;
};
