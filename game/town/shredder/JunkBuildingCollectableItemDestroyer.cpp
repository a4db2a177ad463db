/*
 * Replaces an item that hits this object with a pooled effect: the effect is spawned first, while
 * the item still has its position, and the item is despawned even when there is no PoolManager.
 */
#include "game/town/shredder/JunkBuildingCollectableItemDestroyer.h"

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void JunkBuildingCollectableItemDestroyer::OnCollisionEnter(Collision& collision) {
    Collider* other = collision.collider;
    CollectableItem* item = other ? other->gameObject().GetComponent<CollectableItem>() : nullptr;
    if (!item) return;
    if (PoolManager::Instance)
        PoolManager::Instance->Spawn(destroyParticlePoolType, item->transform().position(), Math::identity);
    item->ResetAndDespawn();
}
