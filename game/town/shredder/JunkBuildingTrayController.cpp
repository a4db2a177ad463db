/*
 * Turns trayPartsHolder a little further per frame, scaled by deltaTime so the speed does not
 * depend on the frame rate.
 */
#include "game/town/shredder/JunkBuildingTrayController.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void JunkBuildingTrayController::Update() {
    if (!canTurn || !trayPartsHolder) return;
    Transform& tray = *trayPartsHolder;
    tray.SetRotation(Math::AngleAxis(turnSpeed * Time::deltaTime(), Math::up) * tray.rotation());
}
