#pragma once
#include <optional>

#include "game/framework/pool/PoolTypes.h"
#include "game/gameplay/collectables/MaterialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"

class DigArea;
class GameObject;

// One dig's hand-over from the ground to its dirt spawner.
struct DirtSpawnRequest {
    Vector3 spawnPosition{0.0f};   // world space
    float digAmount = 0.0f;        // ground removed by the dig
    float waitingDuration = 0.0f;  // seconds until the items are thrown (the ground's settle time)
    int dirtAmount = 0;            // 0 or less: derived from digAmount
    bool withDynamite = false;
};

// Throws the dirt of a dig out of the hole once the ground has settled: pooled dirt items fly up with a
// spin, become collectable after a short wait, lie on the ground's DigArea and belong to the current
// level's save scope. Each dig waits on its own, so several throws may be pending at once.
class DiggableGroundDirtSpawner final : public Behaviour {
public:
    static constexpr float spawnSpread = 0.4f;             // items start within this of the spawn point
    static constexpr float dynamiteForceDivider = 100.0f;  // a blast's dirt barely hops
    static constexpr float maxThrowSpin = 7.0f;            // radians per second a thrown item turns at most

    Pools::Types poolTypeForDirt = Pools::Types::Dirt;
    int minDirtAmount = 1;                 // items for the smallest dig that throws any
    int maxDirtAmount = 15;                // items for the largest dig
    float minDigAmountForSpawn = 50.0f;    // at or below this dig amount nothing is thrown
    float maxDigAmountForSpawn = 1500.0f;  // dig amounts above count as this
    float forceAmountMin = 1.0f;           // upward impulse range
    float forceAmountMax = 5.0f;
    float torqueAmountMin = 5.0f;  // spin impulse range
    float torqueAmountMax = 15.0f;
    float dirtActivationDurationAfterSpawn = 2.0f;  // seconds before a thrown item can be collected
    float directionNoiseAmount = 0.2f;              // horizontal spread of the throw direction
    MaterialID dirtMaterialID = MaterialID::Default;

    // Called by the ground after each dig; dirtAmount 0 or less lets the spawner choose.
    void SpawnDirt(Vector3 spawnPosition, float digAmount, float waitingDuration, int dirtAmount,
                   bool withDynamite);

    // How many items a dig throws: 0 at or below minDigAmountForSpawn, else dirtAmount when positive, else
    // mapped from the dig amount.
    int DirtCountFor(float digAmount, int dirtAmount) const;

    // World up with a random horizontal spread of up to radius; not normalized.
    Vector3 GetUpDirectionWithNoise(Vector3 position, float radius) const;

    ::DigArea* DigArea() const { return _digArea.Get(); }
    const std::optional<DirtSpawnRequest>& LastRequest() const { return lastRequest; }
    int RequestCount() const { return requestCount; }

protected:
    void Awake() override;

private:
    Routine ThrowAfter(float waitingDuration, Vector3 spawnPosition, int count, bool withDynamite);
    void Throw(Vector3 spawnPosition, bool withDynamite);
    void Prepare(GameObject& object, bool withDynamite);

    Ref<::DigArea> _digArea;
    std::optional<DirtSpawnRequest> lastRequest;
    int requestCount = 0;
    bool warnedNoPool = false;
};
