/*
 * Times how long the worker has been off the ground and fires one animator trigger on each change
 * between falling and landed.
 */
#include "game/town/workers/WorkerFallController.h"

#include "game/gameplay/player/GroundCheckController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void WorkerFallController::Awake() {
    groundCheck = gameObject().GetComponent<GroundCheckController>();
    animator = gameObject().GetComponentInChildren<Animator>(true);
}

void WorkerFallController::Update() {
    const GroundCheckController* ground = groundCheck.Get();
    if (!ground) return;
    if (ground->IsOnGround()) {
        if (isFalling) {
            if (Animator* anim = animator.Get()) anim->SetTrigger("land");
            isFalling = false;
        }
        // Ground contact clears the time, so two hops of 0.06 s do not add up to a fall.
        fallTimer = 0.0f;
        return;
    }
    fallTimer += Time::deltaTime();
    // The flag keeps "fall" from firing again during one long drop.
    if (fallTimer >= fallDelay && !isFalling) {
        fallTimer = 0.0f;
        isFalling = true;
        if (Animator* anim = animator.Get()) anim->SetTrigger("fall");
    }
}
