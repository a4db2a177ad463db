#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SkippedTreasureSpawner;

// On a level: offers treasures left behind in earlier levels again. When it starts, each of its spawners
// in order gets a different skipped treasure, drawn at random; spawners beyond the number of skipped
// treasures stay empty. The saved skipped list itself is left as it is.
class SkippedTreasureSpawnersController final : public Behaviour {
public:
    // Every spawner below the object (inactive ones included), gathered when it is created.
    const std::vector<Ref<SkippedTreasureSpawner>>& SkippedTreasureSpawners() const {
        return skippedTreasureSpawners;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Ref<SkippedTreasureSpawner>> skippedTreasureSpawners;
};
