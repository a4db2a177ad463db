/*
 * Drives the shop's pad: a full gauge leads through a camera flight, or directly, to OpenShop, and
 * leaving the area gives back the camera and the screen. No player is stored here; the code asks
 * the area, which forgets its player before raising the exit event, so a flight that ends after
 * the exit opens nothing. OnEnable attaches the exit handler and the gauge callback, and OnDisable
 * takes both off again.
 */
#include "game/town/buildings/ShopBuilding.h"

#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void ShopBuilding::OnEnable() {
    if (PlayerInteractionArea* area = playerInteractionArea.Get()) {
        _subscribedArea = area;
        area->PlayerExitedArea.Add(Delegate<void(PlayerCharacter&)>(this, &ShopBuilding::OnPlayerExitedArea));
    }
    if (PlayerInteractionAreaFillerController* filler = playerInteractionAreaFillerController.Get()) {
        _subscribedFiller = filler;
        const Ref<ShopBuilding> self(this);
        filler->FillCompleted = [self] {
            if (self) self->OnFillCompleted();
        };
    }
}

void ShopBuilding::OnDisable() {
    if (PlayerInteractionArea* area = _subscribedArea.Get())
        area->PlayerExitedArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &ShopBuilding::OnPlayerExitedArea));
    if (PlayerInteractionAreaFillerController* filler = _subscribedFiller.Get()) filler->FillCompleted = {};
    _subscribedArea = nullptr;
    _subscribedFiller = nullptr;
    // This tween moves the player, not the building, so it has to be stopped here or it could go
    // on pulling the player along after the building is disabled.
    _moveToWaitingPoint.Kill();
}

void ShopBuilding::OnFillCompleted() {
    Transform* point = BuildingCameraPoint();
    CameraController* camera = CameraController::Instance.Get();
    if (!point || !camera) {
        OpenShop();
        return;
    }
    const Ref<ShopBuilding> self(this);
    camera->MoveToPoint(*point, cameraMoveDuration, [self] {
        // A player who walked off during the flight has nothing to open.
        if (self && self->playerInteractionArea && self->playerInteractionArea->PlayerCharacter())
            self->OpenShop();
    });
}

void ShopBuilding::OpenShop() {
    // The screen does not depend on the walk: it is shown even when the player or the waiting
    // point turns out to be missing below.
    if (UIManager* ui = UIManager::Instance.Get()) ui->ShowPanel(shopPanelToOpen, false, false);
    PlayerCharacter* player = playerInteractionArea ? playerInteractionArea->PlayerCharacter() : nullptr;
    const Transform* point = playerWaitingPoint.Get();
    if (!player || !point) return;
    Transform& body = player->transform();
    // An earlier walk still under way would write to the same transform as the new one.
    _moveToWaitingPoint.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Move(body, point->position(), waitingPointDuration).SetEase(Ease::Linear));
    // Joined to the move, the turn runs beside it and both end after 0.2 seconds; appended, the
    // two would take 0.4.
    sequence.Join(Tweens::Rotate(body, Math::EulerAngles(point->rotation()), waitingPointDuration)
                      .SetEase(Ease::Linear));
    _moveToWaitingPoint = sequence;
}

void ShopBuilding::OnPlayerExitedArea(PlayerCharacter&) {
    // Follows the condition under which OnFillCompleted moves the camera, so a shop without a
    // camera point leaves the camera alone.
    if (BuildingCameraPoint() && CameraController::Instance) CameraController::Instance->SetCanFollow(true);
    if (UIManager* ui = UIManager::Instance.Get(); ui && ui->GetTopPanelOrPopupType() == shopPanelToOpen)
        ui->ReturnToPreviousPanel();
}
