#pragma once
#include <memory>

#include "platform/engine/Template.h"

class AnimatorController;

// The hired worker and the offered worker as the game, the tests and the benchmark build them.
//
// Worker: the root (on the "Worker" layer, which meets neither loose items nor diggable grounds) carries a
// kinematic body and capsule, WorkerCharacter, the ground probe, WorkerFallController, UpgradeTarget
// "Worker" (the worker building's panel upgrades the same id), a NavMeshAgent that only plans,
// WorkerMovementController, WorkerPositionFixer, StateController, WorkerStackController, the worker magnet
// and Worker; the child "Stack" is the CollectableStack on its back, "StackIndicators" over its head holds
// the stack's "count/capacity" text and its "FULL" badge, "Skin" the Animator and the digger's look in
// the workers' colours.
//
// RewardedWorker: the same body, probe, fall controller and look (its agent waits disabled for the
// set-up) with RewardedWorkerMovementController and RewardedWorker; no stack, no WorkerCharacter.
class WorkerTemplates {
public:
    WorkerTemplates() = delete;

    static constexpr int workerLayer = 12;  // "Worker": out of every probe, sweep and navigation mesh
    static constexpr float agentStoppingDistance = 0.2f;
    static constexpr float agentRadius = 0.35f;
    static constexpr float magnetRadius = 1.6f;  // metres around the point a metre above the feet
    static constexpr float magnetYOffset = 1.0f;
    static constexpr float rewardedMoveSpeed = 4.0f;

    static Template Worker();
    static Template RewardedWorker();
    // Parameters "move", "movementSpeed", "fall" and "land".
    static std::shared_ptr<const AnimatorController> WorkerAnimator();
};
