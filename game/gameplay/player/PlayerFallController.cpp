/*
 * Times how long the ground probe reports no ground and turns that into the falling state that
 * PlayerMovementController reads through IsFalling to drive the descent.
 */
#include "game/gameplay/player/PlayerFallController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void PlayerFallController::Awake() {
    groundCheckController = gameObject().GetComponent<GroundCheckController>();
    playerAnimator = gameObject().GetComponentInChildren<Animator>();
}

void PlayerFallController::OnEnable() {
    EventManager::Get<PlayerSkinChanged>().AddListener(this, &PlayerFallController::OnPlayerSkinChanged);
}

void PlayerFallController::OnDisable() {
    EventManager::Get<PlayerSkinChanged>().RemoveListener(this, &PlayerFallController::OnPlayerSkinChanged);
}

void PlayerFallController::Update() {
    if (!groundCheckController) return;
    if (groundCheckController->IsOnGround()) {
        if (isFalling) {
            if (playerAnimator) playerAnimator->SetTrigger("land");
            isFalling = false;
        }
        // Each grounded frame restarts the grace time, so a short gap, such as two frames of 0.04
        // s over a step, starts no fall.
        fallTimer = 0.0f;
        return;
    }
    fallTimer += Time::deltaTime();
    // The isFalling test keeps the trigger to one per fall; the timer runs on during the fall but
    // has no effect until the landing clears the flag.
    if (fallTimer >= fallGraceSeconds && !isFalling) {
        fallTimer = 0.0f;
        isFalling = true;
        if (playerAnimator) playerAnimator->SetTrigger("fall");
    }
}

void PlayerFallController::OnPlayerSkinChanged(CharacterSkin& skin) {
    playerAnimator = skin.gameObject().GetComponentInChildren<Animator>();
}
