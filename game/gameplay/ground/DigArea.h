#pragma once
#include "platform/engine/Behaviour.h"

// One dig area of a level, on its ground's object. Its id keys the level's offer bookkeeping and the
// owner area saved with dirt items. The registry of dirt lying on the area comes with the dirt items.
class DigArea : public Behaviour {
public:
    int areaId = 0;  // set per object

    int AreaId() const { return areaId; }
};
