/*
 * Ties the camera to the desk zone's enter and exit events. The handlers are attached while the
 * component is enabled and taken off with equal delegates when it is disabled, so the two lists
 * must be changed together. Entering starts a one-second camera move; leaving returns the camera
 * to following with no delay.
 */
#include "game/town/museum/MuseumBuildingCashDeskAreaController.h"

#include "game/gameplay/camera/CameraController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/Transform.h"

namespace {
constexpr float cameraMoveDuration = 1.0f;
}  // namespace

void MuseumBuildingCashDeskAreaController::OnEnable() {
    if (PlayerInteractionArea* area = playerInteractionAreaCashDesk.Get()) {
        area->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuildingCashDeskAreaController::OnPlayerEntered));
        area->PlayerExitedArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuildingCashDeskAreaController::OnPlayerExited));
    }
}

void MuseumBuildingCashDeskAreaController::OnDisable() {
    if (PlayerInteractionArea* area = playerInteractionAreaCashDesk.Get()) {
        area->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuildingCashDeskAreaController::OnPlayerEntered));
        area->PlayerExitedArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &MuseumBuildingCashDeskAreaController::OnPlayerExited));
    }
}

void MuseumBuildingCashDeskAreaController::OnPlayerEntered(PlayerCharacter&) {
    CameraController* camera = CameraController::Instance.Get();
    Transform* point = cameraPointForCashDesk.Get();
    // Without an authored point the camera is left as it is on entry, and the exit handler still
    // tells it to follow.
    if (camera && point) camera->MoveToPoint(*point, cameraMoveDuration);
}

void MuseumBuildingCashDeskAreaController::OnPlayerExited(PlayerCharacter&) {
    if (CameraController* camera = CameraController::Instance.Get()) camera->SetCanFollow(true, 0.0f);
}
