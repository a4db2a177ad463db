/*
 * Copies box colliders from one object's tree onto a single other object in one pass, logging how
 * many were found.
 */
#include "game/town/buildings/ColliderMatcher.h"

#include <string>

#include "game/framework/util/ComponentExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

void ColliderMatcher::MatchAllColliders() {
    if (!from || !to) {
        Log::Warning("ColliderMatcher on '" + gameObject().name + "' needs both objects; nothing matched");
        return;
    }
    // Gathered in full before the first copy is added, so copies are not copied again when `to`
    // lies under `from`.
    const std::vector<BoxCollider*> colliders = from->GetComponentsInChildren<BoxCollider>();
    Log::Info("Colliders Length: " + std::to_string(colliders.size()));
    for (BoxCollider* collider : colliders) ComponentExtentions::AddComponent(*to, *collider);
}
