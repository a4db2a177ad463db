/*
 * Lowers the plunger's bar with a tween and reports completion from the tween's callback, or at
 * once when there is no bar.
 */
#include "game/gameplay/dynamite/DynamiteBomber.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void DynamiteBomber::Activate() {
    _barMoveTween.Kill();
    Transform* barTransform = bar.Get();
    if (!barTransform) {
        _isActivationActionsCompleted = true;  // nothing to move: the station goes on
        return;
    }
    const Ref<DynamiteBomber> self(this);
    // The target is taken from the present height: a bar at 1.2 goes to 0.7.
    _barMoveTween = Tweens::MoveY(*barTransform, barTransform->position().y - barTravel, barMoveSeconds)
                        .SetEase(Ease::Linear)
                        .OnComplete([self] {
                            // The component may be gone by the time the tween ends, hence the
                            // checked reference.
                            if (self) self->_isActivationActionsCompleted = true;
                        });
}
