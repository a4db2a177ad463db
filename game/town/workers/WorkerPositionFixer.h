#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class WorkerMovementController;

// Pulls a worker's body back onto its plan when the two drift apart across the ground (a push, a
// teleport of one of them): then the body is snapped to the agent in the same frame. Height alone never
// counts. Lives on the worker's root beside its WorkerMovementController.
class WorkerPositionFixer : public Behaviour {
public:
    static constexpr float setUpDelay = 0.3f;  // seconds after start before the agent's speed is read

    float maxDistance = 0.5f;  // metres across; the agent's speed once set up

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<WorkerMovementController> movement;
};
