/*
 * Runs a pad's gauge as one tween on the holder's local y scale: the area's enter event starts it,
 * the exit event stops and empties it, and reaching 1 calls FillCompleted. The scale itself is the
 * only record of progress. Each entry, exit and disabling during a fill kills the old tween before
 * touching the gauge, so a running tween cannot overwrite the reset.
 */
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"

#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

using AreaHandler = Delegate<void(PlayerCharacter&)>;

const Vector3 kEmptyGauge(1.0f, 0.0f, 1.0f);

}  // namespace

void PlayerInteractionAreaFillerController::Awake() {
    ResetGauge();
}

void PlayerInteractionAreaFillerController::OnEnable() {
    PlayerInteractionArea* area = upgradeArea.Get();
    // _subscribedArea stays null in this case, so OnDisable has no handlers to remove.
    if (!area) return;
    area->PlayerEnteredArea.Add(
        AreaHandler(this, &PlayerInteractionAreaFillerController::OnPlayerEnteredArea));
    area->PlayerExitedArea.Add(AreaHandler(this, &PlayerInteractionAreaFillerController::OnPlayerExitedArea));
    _subscribedArea = area;
}

void PlayerInteractionAreaFillerController::OnDisable() {
    if (PlayerInteractionArea* area = _subscribedArea.Get()) {
        area->PlayerEnteredArea.RemoveLast(
            AreaHandler(this, &PlayerInteractionAreaFillerController::OnPlayerEnteredArea));
        area->PlayerExitedArea.RemoveLast(
            AreaHandler(this, &PlayerInteractionAreaFillerController::OnPlayerExitedArea));
    }
    _subscribedArea = nullptr;
    // Unsubscribed, the filler would never hear the player leave, so a fill left running could still
    // pay out for a player who walked away.
    if (_fillTween.IsActive()) {
        _fillTween.Kill();
        ResetGauge();
    }
}

void PlayerInteractionAreaFillerController::OnPlayerEnteredArea(PlayerCharacter&) {
    _fillTween.Kill();
    Transform* holder = fillerHolder.Get();
    if (!holder) return;
    // The tween sets out from the current scale and takes the whole fillDuration whatever the
    // distance. A gauge left at 0.4 would spend that time on the remaining 0.6 instead of filling
    // from empty.
    if (holder->localScale().y > 0.0f) ResetGauge();
    _fillTween = Tweens::To<float>(
                     *holder, [holder] { return holder->localScale().y; },
                     [holder](float y) { holder->SetLocalScale(Vector3(1.0f, y, 1.0f)); }, 1.0f, fillDuration)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] {
                         // The slot is empty while no owner is enabled, and calling an empty
                         // std::function throws.
                         if (FillCompleted) FillCompleted();
                     });
}

void PlayerInteractionAreaFillerController::OnPlayerExitedArea(PlayerCharacter&) {
    _fillTween.Kill();
    ResetGauge();
}

void PlayerInteractionAreaFillerController::ResetGauge() {
    if (Transform* holder = fillerHolder.Get()) holder->SetLocalScale(kEmptyGauge);
}
