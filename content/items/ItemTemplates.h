#pragma once
#include <vector>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveStateController.h"
#include "platform/engine/Template.h"

// The item templates and their pools, for the game scene and the tests alike. Every item root carries a
// box collider, a rigid body (kinematic until dropped), a SavableObject whose spawn id is its pool's name,
// CollectableItem, CollectablePhysicsController, a MeshRenderer with CollectableMaterialChanger, and its
// kind component. Collection and flight behaviours are added where they are built.
class ItemTemplates {
public:
    ItemTemplates() = delete;

    static constexpr int dirtPoolSize = 60;
    static constexpr int ingotPoolSize = 30;
    static constexpr int moneyPoolSize = 60;
    static constexpr int junkPoolSize = 10;
    static constexpr int gateKeyPoolSize = 5;

    static Template Dirt();     // Dirt 10, value 1, with Dirt and DirtIndicatorController
    static Template Ingot();    // Ingot 11, value 1
    static Template Money();    // Money 12, value 1, banknote children of 1, 5, 10, 50 and 100
    static Template Junk();     // Junk 13, CogWheel, with the four junk models as children
    static Template GateKey();  // GateKey 14

    // One pool per item kind above, in that order.
    static std::vector<PoolManager::ObjectPool> Pools();
    // The spawn table entries of loose items for a save scope (spawn id = pool name, from the pool).
    static std::vector<ObjectIDSpawnInfoEntry> SpawnInfos();
    // Registers the item materials of the materials table in the running Engine's library; the ingot
    // materials declare the atlas row property "UV".
    static void RegisterMaterials();
};
