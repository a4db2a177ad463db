/*
 * Converts a dig's size into a number of pooled items and launches them after a wait. SpawnDirt
 * records the request, DirtCountFor settles the count, and the ThrowAfter routine sleeps before
 * calling Throw for each item. Throw takes an object from the pool and hands it to Prepare, which
 * sets its collect delay, motion, material, dig area and save scope. Pooled objects may carry
 * state from earlier use, so Prepare sets these afresh instead of assuming a new object.
 */
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"

#include <algorithm>
#include <string>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/ground/DigArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"

void DiggableGroundDirtSpawner::Awake() {
    // May be null when this object has no DigArea; Prepare then skips registering the dirt with
    // one.
    _digArea = gameObject().GetComponent<::DigArea>();
}

void DiggableGroundDirtSpawner::SpawnDirt(Vector3 spawnPosition, float digAmount, float waitingDuration,
                                          int dirtAmount, bool withDynamite) {
    // Recorded before the count is known, so digs too small to throw anything also show up in
    // LastRequest and RequestCount.
    lastRequest = DirtSpawnRequest{spawnPosition, digAmount, waitingDuration, dirtAmount, withDynamite};
    ++requestCount;
    const int count = DirtCountFor(digAmount, dirtAmount);
    if (count <= 0) return;
    StartRoutine(ThrowAfter(waitingDuration, spawnPosition, count, withDynamite));
}

int DiggableGroundDirtSpawner::DirtCountFor(float digAmount, int dirtAmount) const {
    // The size gate comes before the explicit amount: with the default minimum of 50, a dig of 50
    // throws nothing even when dirtAmount is 5.
    if (digAmount <= minDigAmountForSpawn) return 0;
    if (dirtAmount > 0) return dirtAmount;
    // Clamping keeps the mapped count within the dirt range: by default a dig of 2000 counts as
    // 1500. The cast then drops any fraction.
    const float clamped = std::min(std::max(digAmount, minDigAmountForSpawn), maxDigAmountForSpawn);
    return static_cast<int>(Utility::MapValue(clamped, minDigAmountForSpawn, maxDigAmountForSpawn,
                                              static_cast<float>(minDirtAmount),
                                              static_cast<float>(maxDirtAmount)));
}

Vector3 DiggableGroundDirtSpawner::GetUpDirectionWithNoise(Vector3 /*position*/, float radius) const {
    const Vector3 noise = Random::insideUnitSphere();
    // The sphere's y is dropped and up stays exactly 1, so an item never starts downwards. With a
    // radius of 0.2 the vector is at most about 1.02 long, which stretches the impulse by no more
    // than 2 percent.
    return Vector3(noise.x * radius, 1.0f, noise.z * radius);
}

// The items leave the hole only once the ground has settled, all in the same frame.
Routine DiggableGroundDirtSpawner::ThrowAfter(float waitingDuration, Vector3 spawnPosition, int count,
                                              bool withDynamite) {
    co_await WaitForSeconds(waitingDuration);
    // Tested after the wait, just before use, because Throw dereferences the PoolManager without a
    // test of its own.
    if (!PoolManager::Instance) {
        if (!warnedNoPool)
            Log::Warning("DiggableGroundDirtSpawner '" + gameObject().name + "': no PoolManager; " +
                         std::to_string(count) + " dirt items not thrown.");
        warnedNoPool = true;  // once per spawner: every dig would say the same
        co_return;
    }
    for (int i = 0; i < count; ++i) Throw(spawnPosition, withDynamite);
}

void DiggableGroundDirtSpawner::Throw(Vector3 spawnPosition, bool withDynamite) {
    const Vector3 position = spawnPosition + Random::insideUnitSphere() * spawnSpread;
    GameObject* object =
        PoolManager::Instance->Spawn(poolTypeForDirt, position, Utility::GetRandomRotation());
    // A spawn that yields nothing costs only this item; the loop goes on with the rest.
    if (!object) return;
    Prepare(*object, withDynamite);
    // Raised after Prepare, so listeners receive an item that already has its Dirt component and
    // motion.
    EventManager::Get<DirtSpawned>().Execute(*object);
}

void DiggableGroundDirtSpawner::Prepare(GameObject& object, bool withDynamite) {
    if (CollectableItem* item = object.GetComponent<CollectableItem>()) {
        // A reused item may come back still flagged collectable; it must wait like a fresh one.
        item->SetActiveState(false, 0.0f);
        item->SetActiveState(true, dirtActivationDurationAfterSpawn);
    }

    if (auto* physics = object.GetComponent<CollectablePhysicsController>()) {
        physics->ActivatePhysics();
        if (Rigidbody* body = physics->CollectableRigidbody()) {
            float force = Random::Range(forceAmountMin, forceAmountMax);
            // A default force of 1 to 5 becomes 0.01 to 0.05. The torque below is not divided, so
            // blasted dirt still spins.
            if (withDynamite) force /= dynamiteForceDivider;
            body->AddForce(
                force * GetUpDirectionWithNoise(object.transform().position(), directionNoiseAmount),
                ForceMode::Impulse);
            // One random amount goes to all three axes, so items differ in the strength of the
            // impulse but not in its direction.
            body->AddTorque(Vector3(1.0f) * Random::Range(torqueAmountMin, torqueAmountMax),
                            ForceMode::Impulse);
            // A small item takes the spin impulse as hundreds of turns a second and bounces off the world;
            // it tumbles at a believable rate instead.
            const Vector3 spin = body->angularVelocity();
            // Normalizing keeps the axis and changes only the rate: a spin of (10, 10, 10), about
            // 17.3 long, becomes about 4.04 on each axis. The test also keeps a zero spin away
            // from normalize.
            if (glm::length(spin) > maxThrowSpin)
                body->SetAngularVelocity(glm::normalize(spin) * maxThrowSpin);
        }
    }

    if (auto* changer = object.GetComponent<CollectableMaterialChanger>())
        changer->ChangeMaterial(dirtMaterialID, 0);

    Dirt* dirt = object.GetComponent<Dirt>();
    // A reused item may still have its Dirt from an earlier throw; adding one only when it is
    // missing avoids stacking components.
    if (!dirt) dirt = &object.AddComponent<Dirt>();
    dirt->SetArea(_digArea.Get());
    if (_digArea) _digArea->AddDirt(*dirt);

    SavableObject* savable = object.GetComponent<SavableObject>();
    const DigForTreasureLevel* level =
        LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    // The item joins a save scope only if it is savable and a current level with a
    // SaveStateController exists; otherwise it keeps the parent it was spawned with.
    if (savable && level && level->SaveStateController()) {
        ::SaveStateController& scope = *level->SaveStateController();
        scope.AddSavableObject(*savable);
        // An item that went back to its pool without leaving the scope is still listed there but lies under
        // the pool's holder; it belongs under the level again.
        object.transform().SetParent(scope.transform(), true);
    }
}
