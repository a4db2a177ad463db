/*
 * Answers the game-wide UpgradeApplied event while enabled, with an animator trigger and a pooled
 * particle burst. Upgrades of other types are filtered out first; after that a missing animator
 * does not hold back the particles, nor a missing player the animation.
 */
#include "game/town/buildings/UpgradeBuilding.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

void UpgradeBuilding::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &UpgradeBuilding::OnUpgradeApplied);
}

void UpgradeBuilding::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &UpgradeBuilding::OnUpgradeApplied);
}

void UpgradeBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    const int type = static_cast<int>(upgrade.upgradeType);
    // This range test, with both ends included, rests on the order of UpgradeType: a value
    // inserted between the two counts as a player upgrade as well.
    if (type < static_cast<int>(UpgradeType::PlayerMovementSpeed) ||
        type > static_cast<int>(UpgradeType::PlayerStackCapacity))
        return;
    if (Animator* animator = upgradeBuildingAnimator.Get()) animator->SetTrigger("drill");
    const PlayerInteractionArea* area = upgradeArea.Get();
    const PlayerCharacter* player = area ? area->PlayerCharacter() : nullptr;
    if (!player || !PoolManager::Instance) return;
    // With the player at height 2, the burst starts at 2.15.
    PoolManager::Instance->Spawn(Pools::Types::PlayerUpgradeParticle,
                                 player->transform().position() + Vector3(0.0f, particleHeight, 0.0f),
                                 Math::Euler(-90.0f, 0.0f, 0.0f));
}
