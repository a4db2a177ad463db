#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SiftingBuildingTankController;

// Fills a tank with fresh dirt on its own while canSpawn is set and the tank is active: one pooled
// dirt item every spawnFrequency seconds, dropped around this object with a random turn.
class DirtSpawnerForSifting : public Behaviour {
public:
    Ref<SiftingBuildingTankController> tankController;
    float spawnFrequency = 0.2f;  // seconds between two items
    bool canSpawn = false;

protected:
    void Update() override;

private:
    void SpawnDirt();

    float _timer = 0.0f;
};
