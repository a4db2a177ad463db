#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// One dig's hand-over from the ground to its dirt spawner.
struct DirtSpawnRequest {
    Vector3 spawnPosition{0.0f};   // world space
    float digAmount = 0.0f;        // ground removed by the dig
    float waitingDuration = 0.0f;  // seconds until the items are thrown (the ground's settle time)
    int dirtAmount = 0;            // 0 or less: derived from digAmount
    bool withDynamite = false;
};

// Throws the dirt of a dig out of the hole once the ground has settled.
// So far it decides how many items a dig gives and keeps the last request; the throw itself comes with
// the dirt items and their pool.
class DiggableGroundDirtSpawner final : public Behaviour {
public:
    int minDirtAmount = 1;                 // items for the smallest dig that throws any
    int maxDirtAmount = 15;                // items for the largest dig
    float minDigAmountForSpawn = 50.0f;    // at or below this dig amount nothing is thrown
    float maxDigAmountForSpawn = 1500.0f;  // dig amounts above count as this

    void SpawnDirt(Vector3 spawnPosition, float digAmount, float waitingDuration, int dirtAmount,
                   bool withDynamite);

    // How many items a dig throws: 0 at or below minDigAmountForSpawn, else dirtAmount when positive, else
    // mapped from the dig amount.
    int DirtCountFor(float digAmount, int dirtAmount) const;

    const std::optional<DirtSpawnRequest>& LastRequest() const { return lastRequest; }
    int RequestCount() const { return requestCount; }

private:
    std::optional<DirtSpawnRequest> lastRequest;
    int requestCount = 0;
};
