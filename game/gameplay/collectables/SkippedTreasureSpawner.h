#pragma once
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// A spawn point in a level template where a treasure left behind in an earlier level can come back.
class SkippedTreasureSpawner : public Behaviour {
public:
    Ref<Transform> ground;  // the level ground the spawned treasure's reveal test uses
    int price = 0;          // send price given to the spawned treasure; 0 or less keeps the template's

    // Creates the treasure of that id at this point (same position and rotation, under this object's
    // parent) and gives it this spawner's price. Nothing when the registry has no template for the id.
    void Spawn(TreasureID treasureID);
};
