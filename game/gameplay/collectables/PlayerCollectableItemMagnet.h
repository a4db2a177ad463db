#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class PlayerStackController;

// Collects the loose items around the player ten times a second: every active item on the collectables'
// layer within radius of the point yOffset above the player, stackable ones only while the player's stack
// has room at that moment. Lives on the player's root beside PlayerStackController.
class PlayerCollectableItemMagnet final : public Behaviour {
public:
    static constexpr float sweepInterval = 0.1f;         // seconds between sweeps
    static constexpr int collectableLayerMask = 1 << 8;  // the items' layer, nothing else

    float yOffset = 1.0f;  // editor setting: height of the sphere's centre above the player's position
    float radius = 2.0f;   // editor setting

    // One sweep now, whatever the timer says.
    void CollectItemsInReach();

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<PlayerStackController> stackController;
    float timer = 0.0f;
};
