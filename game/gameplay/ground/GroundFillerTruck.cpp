/*
 * Runs a refill truck's entry, player contact and exit. InitializeTruck supplies the ground,
 * Appear restores the soil and scales the truck up, and entering the area opens a panel bound to
 * both. Disappear flattens the soil and then shrinks the truck. The two tweens are members so that
 * a new move can stop the one before it.
 */
#include "game/gameplay/ground/GroundFillerTruck.h"

#include "game/gameplay/ground/DiggableGround.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/GroundFillerTruckPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void GroundFillerTruck::Awake() {
    transform().SetLocalScale(Vector3(0.0f));
    // Remembered before any tipping, because Disappear flattens the soil and Appear needs the full
    // size again.
    if (soil) _soilInitialScale = soil->localScale();
    // A hidden truck cannot be entered.
    SetAreaShown(false);
}

void GroundFillerTruck::InitializeTruck(DiggableGround& ground) {
    _diggableGround = ground;
}

void GroundFillerTruck::OnEnable() {
    if (playerInteractionArea)
        playerInteractionArea->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &GroundFillerTruck::OnPlayerEnteredArea));
}

void GroundFillerTruck::OnDisable() {
    if (playerInteractionArea)
        playerInteractionArea->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &GroundFillerTruck::OnPlayerEnteredArea));
}

void GroundFillerTruck::OnDestroy() {
    _soilTween.Kill();
    _scaleUpTween.Kill();
}

void GroundFillerTruck::SetAreaShown(bool shown) {
    if (playerInteractionAreaParent) playerInteractionAreaParent->SetActive(shown);
}

void GroundFillerTruck::Appear(bool withAnim) {
    // A soil tip still running from Disappear would go on flattening the load restored on the next
    // line.
    _soilTween.Kill();
    if (soil) soil->SetLocalScale(_soilInitialScale);
    if (!withAnim) {
        _scaleUpTween.Kill();
        transform().SetLocalScale(Vector3(1.0f));
        SetAreaShown(true);
        return;
    }
    _scaleUpTween.Kill();
    const Ref<GroundFillerTruck> self(this);
    _scaleUpTween = Tweens::Scale(transform(), 1.0f, scaleDuration).SetEase(Ease::OutBack).OnComplete([self] {
        // The area opens only when the scaling is complete, so the player cannot start a refill
        // with a truck still arriving.
        if (self) self->SetAreaShown(true);
    });
}

void GroundFillerTruck::Disappear() {
    // Closed before the soil starts to tip, not once the truck is gone.
    SetAreaShown(false);
    const Ref<GroundFillerTruck> self(this);
    const auto driveAway = [self] {
        if (!self) return;
        self->_scaleUpTween.Kill();
        self->_scaleUpTween = Tweens::Scale(self->transform(), 0.0f, scaleDuration).SetEase(Ease::OutBack);
    };
    _soilTween.Kill();
    // Without soil there is no tween whose completion could start the exit, so it starts directly.
    // With soil the whole exit takes two seconds, one for each step.
    if (!soil) {
        driveAway();
        return;
    }
    // Only the height goes to 0; the load keeps its width and depth.
    const Vector3 flat(soil->localScale().x, 0.0f, soil->localScale().z);
    _soilTween = Tweens::Scale(*soil, flat, soilDuration).SetEase(Ease::Linear).OnComplete(driveAway);
}

// The player's arrival binds the refill panel to this truck and its ground, then opens it.
void GroundFillerTruck::OnPlayerEnteredArea(PlayerCharacter&) {
    // Without a ground the panel stays closed, since InitializePanel needs one to bind to.
    if (!UIManager::Instance || !_diggableGround) return;
    GroundFillerTruckPanel* panel = UIManager::Instance->groundFillerTruckPanel.Get();
    if (!panel) return;
    panel->InitializePanel(*this, *_diggableGround);
    UIManager::Instance->ShowPanel(Panel::Type::GroundFillerTruck, false, false);
}
