#pragma once
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;
class Treasure;

// A spawn point in a level template where a treasure left behind in an earlier level can come back.
class SkippedTreasureSpawner : public Behaviour {
public:
    Ref<Transform> ground;  // the level ground the spawned treasure's reveal test uses
    int price = 0;          // send price given to the spawned treasure; 0 or less keeps the template's

    // Creates the treasure of that id at this point (same position and rotation, under this object's
    // parent) and gives it this spawner's price. Nothing when the registry has no template for the id.
    void Spawn(TreasureID treasureID);
    // The same for a random id of the saved skipped list, keeping the template's price. Nothing when that
    // list is empty or the id has no template.
    void SpawnRandomSkippedTreasure();

private:
    // The copy of the id's template at this point with this spawner's ground; null without a template.
    Treasure* SpawnTreasure(TreasureID treasureID);
};
