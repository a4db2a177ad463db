/*
 * Turns a full gauge on a pad into an open panel, with a camera flight in between when one is
 * possible. The area's enter and exit events keep _playerCharacter current; the gauge's
 * FillCompleted slot starts the flight, and the flight's callback opens the panel only while that
 * reference is still set. The area and filler subscribed to are remembered separately, so
 * disabling detaches from those same objects even if the public references have changed since.
 */
#include "game/town/buildings/BuildingUpgradeAreaController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"

void BuildingUpgradeAreaController::Awake() {
    _building = GetComponent<Building>();
}

void BuildingUpgradeAreaController::OnEnable() {
    if (PlayerInteractionArea* area = upgradeArea.Get()) {
        _subscribedArea = area;
        area->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &BuildingUpgradeAreaController::OnPlayerEnteredArea));
        area->PlayerExitedArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &BuildingUpgradeAreaController::OnPlayerExitedArea));
    }
    if (PlayerInteractionAreaFillerController* filler = fillController.Get()) {
        _subscribedFiller = filler;
        const Ref<BuildingUpgradeAreaController> self(this);
        // The slot holds a single callback, so this assignment replaces any earlier one. The
        // callback is stored in another object and may outlive this controller, hence the captured
        // Ref that is tested before use.
        filler->FillCompleted = [self] {
            if (self) self->OnFillCompleted();
        };
    }
}

void BuildingUpgradeAreaController::OnDisable() {
    if (PlayerInteractionArea* area = _subscribedArea.Get()) {
        area->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &BuildingUpgradeAreaController::OnPlayerEnteredArea));
        area->PlayerExitedArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &BuildingUpgradeAreaController::OnPlayerExitedArea));
    }
    if (PlayerInteractionAreaFillerController* filler = _subscribedFiller.Get()) filler->FillCompleted = {};
    _subscribedArea = nullptr;
    _subscribedFiller = nullptr;
}

void BuildingUpgradeAreaController::OnPlayerEnteredArea(PlayerCharacter& player) {
    _playerCharacter = player;
}

void BuildingUpgradeAreaController::OnFillCompleted() {
    // Raised ahead of the camera and panel checks, so listeners hear of a full gauge even when no
    // panel can open.
    EventManager::Get<PlayerEnteredUpgradeBuildingArea>().Execute();
    Transform* point = _building ? _building->BuildingCameraPoint() : nullptr;
    CameraController* camera = CameraController::Instance.Get();
    // With no flight to wait for, no callback would ever open the panel, so it opens directly.
    if (!point || !camera) {
        OpenPanel();
        return;
    }
    const Ref<BuildingUpgradeAreaController> self(this);
    camera->MoveToPoint(*point, cameraMoveDuration, [self] {
        // A player who walked off during the flight has nothing to open.
        if (self && self->_playerCharacter) self->OpenPanel();
    });
}

void BuildingUpgradeAreaController::OpenPanel() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    // The cast gives null when the panel is absent or of another class; ShowPanel below is still
    // called, just without a target having been set.
    if (auto* panel = dynamic_cast<BuildingPanel*>(ui->GetPanelByType(panelType))) {
        UpgradeTarget* target = upgradeTarget.Get();
        if (!target && _playerCharacter) target = _playerCharacter->GetComponent<UpgradeTarget>();
        panel->SetUpgradeTarget(target);
    }
    ui->ShowPanel(panelType, false, false);
}

void BuildingUpgradeAreaController::OnPlayerExitedArea(PlayerCharacter&) {
    if (_building && _building->BuildingCameraPoint() && CameraController::Instance)
        CameraController::Instance->SetCanFollow(true);
    // ReturnToPreviousPanel is not told which panel to close, so without this test leaving the pad
    // could dismiss a different one opened over it.
    if (UIManager* ui = UIManager::Instance.Get(); ui && ui->GetTopPanelOrPopupType() == panelType)
        ui->ReturnToPreviousPanel();
    _playerCharacter = nullptr;
}
