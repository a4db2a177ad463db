#pragma once
#include "game/gameplay/dynamite/IDynamitePart.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Transform;

// The plunger box: activating it pushes the bar down by barTravel metres of world height over
// barMoveSeconds, linearly; done when the bar is down.
class DynamiteBomber : public Behaviour, public IDynamitePart {
public:
    static constexpr float barTravel = 0.5f;
    static constexpr float barMoveSeconds = 0.5f;

    Ref<Transform> bar;  // the plunger's bar

    bool IsActivationActionsCompleted() const override { return _isActivationActionsCompleted; }
    void Activate() override;

private:
    Tween _barMoveTween;
    bool _isActivationActionsCompleted = false;
};
