/*
 * Spawns dirt into a sifting tank on a timer: Update decides when an item is due and SpawnDirt
 * takes it from the pool, starts its physics and hands it to the tank controller. Nothing is
 * counted here, so the tank controller alone holds what was dropped.
 */
#include "game/town/sifting/DirtSpawnerForSifting.h"

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

void DirtSpawnerForSifting::Update() {
    if (!canSpawn || !tankController || !tankController->gameObject().activeInHierarchy()) return;
    _timer += Time::deltaTime();
    if (_timer < spawnFrequency) return;
    // Restarts from zero, so one long frame yields one item: 0.5 s at a 0.2 s frequency drops one,
    // not two.
    _timer = 0.0f;
    SpawnDirt();
}

void DirtSpawnerForSifting::SpawnDirt() {
    if (!PoolManager::Instance) {
        Log::Warning("DirtSpawnerForSifting '" + gameObject().name + "': no PoolManager; nothing spawned.");
        return;
    }
    const Vector3 origin = transform().position();
    const Vector3 spread = Random::insideUnitSphere();
    // Height stays that of this object; x and z shift by at most 0.5 each.
    const Vector3 position(origin.x + 0.5f * spread.x, origin.y, origin.z + 0.5f * spread.z);
    const Vector3 angles(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f),
                         Random::Range(0.0f, 360.0f));
    GameObject* object = PoolManager::Instance->Spawn(Pools::Types::Dirt, position, Math::Euler(angles));
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!item) {
        Log::Warning("DirtSpawnerForSifting '" + gameObject().name + "': the Dirt pool gave no item.");
        if (object) PoolManager::Instance->Despawn(Pools::Types::Dirt, *object);
        return;
    }
    if (auto* physics = object->GetComponent<CollectablePhysicsController>()) physics->ActivatePhysics();
    tankController->AddCollectableItemToTank(*item);
}
