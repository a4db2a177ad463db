#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"

#include <algorithm>

#include "game/framework/util/Utility.h"

void DiggableGroundDirtSpawner::SpawnDirt(Vector3 spawnPosition, float digAmount, float waitingDuration,
                                          int dirtAmount, bool withDynamite) {
    lastRequest = DirtSpawnRequest{spawnPosition, digAmount, waitingDuration, dirtAmount, withDynamite};
    ++requestCount;
}

int DiggableGroundDirtSpawner::DirtCountFor(float digAmount, int dirtAmount) const {
    if (digAmount <= minDigAmountForSpawn) return 0;
    if (dirtAmount > 0) return dirtAmount;
    const float clamped = std::min(std::max(digAmount, minDigAmountForSpawn), maxDigAmountForSpawn);
    return static_cast<int>(Utility::MapValue(clamped, minDigAmountForSpawn, maxDigAmountForSpawn,
                                              static_cast<float>(minDirtAmount),
                                              static_cast<float>(maxDirtAmount)));
}
