#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class WorkerStackController;

// Puts the dirt and ingots lying around a worker on its stack, ten times a second: every active item of
// those two types on the collectables' layer within radius of the point yOffset above the worker,
// stackable ones only while the worker's stack has room. Lives on the worker's root beside its
// WorkerStackController.
class WorkerCollectableItemMagnet final : public Behaviour {
public:
    static constexpr float sweepInterval = 0.1f;         // seconds between sweeps
    static constexpr int collectableLayerMask = 1 << 8;  // the items' layer, nothing else

    float yOffset = 1.0f;  // editor setting: height of the sphere's centre above the worker
    float radius = 1.5f;   // editor setting

    float Radius() const { return radius; }
    // One sweep now, whatever the timer says.
    void CollectItemsInReach();

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<WorkerStackController> stackController;
    float timer = 0.0f;
};
