/*
 * Links a ground's GroundIsEmpty event to its truck. Awake finds the ground on the same object and
 * introduces it to the truck, and OnEnable relies on that result to subscribe.
 */
#include "game/gameplay/ground/DiggableGroundFillController.h"

#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "platform/engine/GameObject.h"

void DiggableGroundFillController::Awake() {
    _diggableGround = gameObject().GetComponent<DiggableGround>();
    if (groundFillerTruck && _diggableGround) groundFillerTruck->InitializeTruck(*_diggableGround);
}

void DiggableGroundFillController::OnEnable() {
    if (groundFillerTruck && _diggableGround)
        _diggableGround->GroundIsEmpty.Add(
            Delegate<void(bool)>(this, &DiggableGroundFillController::OnGroundIsEmpty));
}

void DiggableGroundFillController::OnDisable() {
    if (_diggableGround)
        _diggableGround->GroundIsEmpty.RemoveLast(
            Delegate<void(bool)>(this, &DiggableGroundFillController::OnGroundIsEmpty));
}

// A ground restored empty at start shows its truck at once.
void DiggableGroundFillController::OnGroundIsEmpty(bool atStart) {
    // The flag is inverted: atStart true means no animation, while a ground emptied during play
    // gets the scale-up.
    if (groundFillerTruck) groundFillerTruck->Appear(!atStart);
}
