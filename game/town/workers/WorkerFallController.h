#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Animator;
class GroundCheckController;

// Plays a worker's fall and landing: off the ground for 0.1 s it falls ("fall"), back on it it lands
// ("land"). Lives on the worker's root beside its GroundCheckController; the Animator may sit on a child.
class WorkerFallController : public Behaviour {
public:
    static constexpr float fallDelay = 0.1f;  // seconds off the ground before the fall shows

    bool IsFalling() const { return isFalling; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<GroundCheckController> groundCheck;
    Ref<Animator> animator;
    float fallTimer = 0.0f;
    bool isFalling = false;
};
