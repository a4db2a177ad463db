/*
 * Turns the tailgate between two local angles, -90 degrees for open and 0 for closed; the open
 * flag decides whether a call starts a tween at all.
 */
#include "game/town/sales/SalesTruckTailgateController.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float tailgateDuration = 0.25f;
}

void SalesTruckTailgateController::OpenTruckTailgate() {
    if (_isTailgateOpen) return;
    _isTailgateOpen = true;
    RotateTailgate(-90.0f);
}

void SalesTruckTailgateController::CloseTruckTailgate() {
    if (!_isTailgateOpen) return;
    _isTailgateOpen = false;
    RotateTailgate(0.0f);
}

void SalesTruckTailgateController::RotateTailgate(float xAngle) {
    // A close that comes during an opening would leave two tweens driving one rotation, so the old
    // one ends first.
    _truckTailgateOpenCloseTween.Kill();
    Transform* tailgate = truckTailgate.Get();
    if (!tailgate) return;
    _truckTailgateOpenCloseTween =
        Tweens::LocalRotate(*tailgate, Vector3(xAngle, 0.0f, 0.0f), tailgateDuration).SetEase(Ease::Linear);
}

void SalesTruckTailgateController::OnDestroy() {
    _truckTailgateOpenCloseTween.Kill();
}
