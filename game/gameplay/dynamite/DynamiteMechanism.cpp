/*
 * Runs a dynamite station from the power-up event to the used id stored in the level. Awake
 * gathers the parts and lays the fuse line; Start begins a delayed check that hides a station used
 * earlier. While enabled, the station listens for the power-up, and the blast routine then plays
 * the parts, waits for the ground, digs, records the id and hides the station, in that order.
 */
#include "game/gameplay/dynamite/DynamiteMechanism.h"

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/dynamite/Dynamite.h"
#include "game/gameplay/dynamite/DynamiteBomber.h"
#include "game/gameplay/dynamite/IDynamitePart.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace {

DigForTreasureLevel* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
}

}  // namespace

void DynamiteMechanism::Awake() {
    // Raw pointers are kept for the station's whole life, so its parts must not be destroyed
    // before it.
    _dynamiteParts = gameObject().GetComponentsInChildren<IDynamitePart>(true);
    lineRenderer = gameObject().GetComponent<LineRenderer>();
    if (LineRenderer* fuse = lineRenderer.Get()) {
        // The fuse runs from plunger to charge through the rope points. An absent piece is
        // skipped, and the line keeps the positions the pieces had at this moment.
        std::vector<Vector3> points;
        if (dynamiteBomber) points.push_back(dynamiteBomber->transform().position());
        if (ropePoint1) points.push_back(ropePoint1->position());
        if (ropePoint2) points.push_back(ropePoint2->position());
        if (dynamite) points.push_back(dynamite->transform().position());
        fuse->SetPositions(std::move(points));
    }
}

void DynamiteMechanism::Start() {
    StartRoutine(HideWhenUsed());
}

Routine DynamiteMechanism::HideWhenUsed() {
    co_await WaitForSeconds(usedCheckDelaySeconds);
    // A blast begun during the delay hides the station itself when done; hiding it here would cut
    // into that sequence.
    if (_isMechanismActivated) co_return;
    if (DigForTreasureLevel* level = CurrentLevel(); level && level->IsDynamiteUsed(id))
        gameObject().SetActive(false);
}

void DynamiteMechanism::OnEnable() {
    EventManager::Get<PowerUpActivated>().AddListener(this, &DynamiteMechanism::OnPowerUpActivated);
}

void DynamiteMechanism::OnDisable() {
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &DynamiteMechanism::OnPowerUpActivated);
}

void DynamiteMechanism::OnPowerUpActivated(PowerUp& powerUp) {
    // Every station hears every power-up, so other kinds are filtered out here.
    if (powerUp.powerUpID != PowerUpID::Dynamite || _isMechanismActivated) return;
    StartRoutine(BlastSequence());
}

Routine DynamiteMechanism::BlastSequence() {
    if (powerUpPanelActivator) powerUpPanelActivator->gameObject().SetActive(false);
    // Set before the first wait, so another grant arriving while the parts play is ignored.
    _isMechanismActivated = true;

    for (IDynamitePart* part : _dynamiteParts) {
        part->Activate();
        // A part that never reports completion holds the station here for good, so every part has
        // to set its flag on all paths.
        co_await WaitUntil([part] { return part->IsActivationActionsCompleted(); });
    }

    const Ref<DiggableGround> ground = diggableGround;
    // A ground that has gone also ends the wait; the check after it then stops without a dig or a
    // recorded id.
    const auto groundFree = [ground] {
        return !ground || (ground->IsReady() && !ground->IsDigOperationActive());
    };
    // The ground can become busy again between the wait and the dig. A refusal for that reason
    // goes round to wait once more.
    for (;;) {
        WaitUntil waitForGround(groundFree);
        co_await waitForGround;
        if (!ground) co_return;
        // Power is added to the ground's own hardness: hardness 3 with power 10 digs with 13.
        if (ground->Dig(ground->transform().position(), ground->GroundHardness() + power, radius, dirtAmount,
                        true))
            break;
        // Refused although free: its origin lies at its bottom, which no wait changes. Nothing to record.
        if (groundFree()) {
            gameObject().SetActive(false);
            co_return;
        }
    }

    blastDone = true;
    if (DigForTreasureLevel* level = CurrentLevel()) level->SetUsedDynamiteID(id);
    gameObject().SetActive(false);
}
