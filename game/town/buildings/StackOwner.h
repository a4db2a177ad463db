#pragma once
#include <optional>
#include <vector>

#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class GameObject;

// How a building follows one character whose stack it empties or fills: the items it will take
// (listed once, removed as taken) and this character's own transfer timer.
struct StackOwner {
    StackOwner(GameObject& owner, CollectableStack& collectibleStack,
               std::optional<std::vector<Ref<CollectableItem>>> stackItemsOfAcceptableTypes)
        : owner(&owner),
          collectibleStack(&collectibleStack),
          stackItemsOfAcceptableTypes(std::move(stackItemsOfAcceptableTypes)) {}

    Ref<GameObject> owner;
    Ref<CollectableStack> collectibleStack;
    std::optional<std::vector<Ref<CollectableItem>>> stackItemsOfAcceptableTypes;  // none when filling
    float collectionTimer = 0.0f;

    // True once per period; the time beyond the period is dropped.
    bool Tick(float deltaTime, float collectionFrequency) {
        const float t = collectionTimer + deltaTime;
        if (t >= collectionFrequency) {
            collectionTimer = 0.0f;
            return true;
        }
        collectionTimer = t;
        return false;
    }
};
