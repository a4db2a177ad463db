#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class DiggableGroundSeparator;
class PlayerCharacter;

// The trigger over a dig area: notices the player walking on and off, fades the area's border and
// raises PlayerEnteredDiggableGround / PlayerExitedDiggableGround. Colliders without a PlayerCharacter
// are ignored.
class DiggableAreaTriggerController final : public Behaviour {
public:
    Ref<DiggableGroundSeparator> diggableGroundSeparator;  // none: no fade

    bool IsPlayerInsideDiggableArea() const { return static_cast<bool>(playerCharacter); }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<PlayerCharacter> playerCharacter;
};
