#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class Dirt;

// One dig area of a level, on its ground's object. Its id keys the level's offer bookkeeping and the
// owner area saved with dirt items; it also keeps the dirt items lying on it, so workers can find loose
// dirt per area.
class DigArea : public Behaviour {
public:
    int areaId = 0;  // set per object

    int AreaId() const { return areaId; }

    // The dirt lying on the area, each once; entries whose item is gone are dropped on the next change.
    const std::vector<Ref<Dirt>>& Dirts() const { return _dirts; }
    void AddDirt(Dirt& dirt);     // unless present
    void RemoveDirt(Dirt& dirt);  // when present
    bool IsAnyDirtOnArea() const;
    // The item of an entry drawn uniformly at random; null when the area has none.
    CollectableItem* GetDirtFromArea() const;

private:
    void DropDead();

    std::vector<Ref<Dirt>> _dirts;
};
