#pragma once
#include <vector>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveStateController.h"
#include "platform/engine/Template.h"

// The item templates and their pools, for the game scene and the tests alike. Every item root lies on
// collectableLayer and carries a box collider, a rigid body (kinematic until dropped), a SavableObject
// whose spawn id is its pool's name, CollectableItem, CollectablePhysicsController, a MeshRenderer with
// CollectableMaterialChanger, its kind component and its collection behaviour. Dirt, junk and keys fly
// to their collector first (TweenDirectMovement); ingots and money are taken at once, so an item handed
// over from a building's pile is never caught between two owners by a save.
class ItemTemplates {
public:
    ItemTemplates() = delete;

    static constexpr int collectableLayer = 8;    // what the magnets sweep (mask 1 << 8)
    static constexpr float flightSeconds = 0.3f;  // to the collector, and from there to a stack slot

    static constexpr int dirtPoolSize = 60;
    static constexpr int ingotPoolSize = 30;
    static constexpr int moneyPoolSize = 60;
    static constexpr int junkPoolSize = 10;
    static constexpr int gateKeyPoolSize = 5;
    static constexpr int floatingTextPoolSize = 10;
    static constexpr int flyingImagePoolSize = 5;
    static constexpr int digParticlePoolSize = 8;

    static Template Dirt();     // Dirt 10, value 1, with Dirt and DirtIndicatorController; flies, AddToStack
    static Template Ingot();    // Ingot 11, value 1; AddToStack (flies to its slot only)
    static Template Money();    // Money 12, value 1, banknote children of 1, 5, 10, 50 and 100;
                                // MoneyCollectionBehaviour with RunningMoneyText
    static Template Junk();     // Junk 13, CogWheel, with the four junk models as children; flies,
                                // JunkCollectionBehaviour
    static Template GateKey();  // GateKey 14; flies, GateKeyCollectionBehaviour

    // The pooled "+1" over a collector (SimpleFloatingText 30): rises and fades, back to its pool after
    // floatingTextSeconds.
    static constexpr float floatingTextSeconds = 0.6f;
    static Template SimpleFloatingText();
    // The puff of soil a shovel strike throws (DigParticle 5): plays when spawned, tinted by the dug
    // ground, back to its pool after digParticleSeconds.
    static constexpr float digParticleSeconds = 0.5f;
    static Template DigParticle();
    // The burst over the player at the upgrade building when one of its upgrades is bought
    // (PlayerUpgradeParticle 6), back to its pool after upgradeParticleSeconds.
    static constexpr int upgradeParticlePoolSize = 2;
    static constexpr float upgradeParticleSeconds = 1.0f;
    static Template PlayerUpgradeParticle();
    // The running "+N" money total over a collector: PersistentFloatingTextController on the root, the
    // text and its end animation on a child.
    static Template RunningMoneyText();
    // The HUD icons that fly from a collected item into the junk and key counters (47, 48).
    static Template FlyingJunkImage();
    static Template FlyingGateKeyImage();

    // One pool per item kind above, in that order, then the floating text and the two flying icons.
    static std::vector<PoolManager::ObjectPool> Pools();
    // The spawn table entries of loose items for a save scope (spawn id = pool name, from the pool).
    static std::vector<ObjectIDSpawnInfoEntry> SpawnInfos();
    // Registers the item materials of the materials table in the running Engine's library; the ingot
    // materials declare the atlas row property "UV".
    static void RegisterMaterials();
};
