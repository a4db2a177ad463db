/*
 * Brings the offered worker to the player and triggers the offer on arrival. Start delays SetUp,
 * which stores the player's transform and readies the movement controller; Update then chases the
 * player until it is close enough. The controller's may-move flag is the shared switch: clearing
 * it on arrival keeps Update from arriving again the next frame, and setting it restarts the
 * chase.
 */
#include "game/town/workers/RewardedWorker.h"

#include "game/flow/GameManager.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/town/workers/RewardedWorkerMovementController.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace {

// SetUp is private, so the call comes in as a function pointer from a lambda written inside Start.
// The handle is checked after the wait because the object can be gone by then.
Routine SetUpLater(Ref<RewardedWorker> self, void (*setUp)(RewardedWorker&)) {
    co_await WaitForSeconds(RewardedWorker::setUpDelay);
    if (self) setUp(*self);
}

}  // namespace

void RewardedWorker::Awake() {
    movement = gameObject().GetComponent<::RewardedWorkerMovementController>();
}

void RewardedWorker::Start() {
    StartRoutine(SetUpLater(Ref<RewardedWorker>(this), [](RewardedWorker& worker) { worker.SetUp(); }));
}

void RewardedWorker::SetUp() {
    const GameManager* game = GameManager::Instance.Get();
    if (const PlayerCharacter* character = game ? game->PlayerCharacter() : nullptr)
        player = character->transform();
    else
        Log::Warning("RewardedWorker '" + gameObject().name + "': no player to walk to; it waits here");
    isSetUp = true;
    if (::RewardedWorkerMovementController* walk = movement.Get()) {
        // This turns the agent on, so it has to come before a destination is given.
        walk->AgentManualUpdateSettings();
        if (const Transform* target = player.Get()) walk->SetDestination(*target);
    }
}

void RewardedWorker::Update() {
    ::RewardedWorkerMovementController* walk = movement.Get();
    const Transform* target = player.Get();
    if (!isSetUp || !walk || !target || !walk->IsWorkerActive()) return;
    // Renewed every frame because the player moves and because the controller drops its path while
    // paused.
    walk->SetDestination(*target);
    if (glm::distance(transform().position(), target->position()) > reachDistance) return;
    walk->SetCanMove(false);
    // Removed meanwhile (a gate opened): nothing to offer any more.
    Tweens::DelayedCall(
        offerDelay, [self = Ref<RewardedWorker>(this)] { if (self) OpenOffer(); }, true);
}

void RewardedWorker::OpenOffer() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    if (PowerUpOfferPanel* panel = ui->powerUpOfferPanel.Get())
        panel->SetOfferedPowerUp(PowerUpID::Worker, SpecialOfferType::Worker);
    ui->ShowPanel(Panel::Type::PowerUpOfferPanel);
}
