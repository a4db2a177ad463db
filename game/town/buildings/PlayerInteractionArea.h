#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Collider;
class PlayerCharacter;
class Transform;

// A trigger zone for the one player. Holds the player from trigger entry to exit; disabling it neither
// raises PlayerExitedArea nor forgets the player.
class PlayerInteractionArea : public Behaviour {
public:
    bool scaleUpWhenEntered = false;
    float scaleUpAmount = 1.1f;
    Ref<Transform> interactionAreaUIHolder;  // may be absent

    MulticastDelegate<void(PlayerCharacter&)> PlayerEnteredArea;
    MulticastDelegate<void(PlayerCharacter&)> PlayerExitedArea;

    ::PlayerCharacter* PlayerCharacter() const { return _playerCharacter.Get(); }
    void SetColliderTriggerActive(bool active);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<::PlayerCharacter> _playerCharacter;
    Ref<Collider> _areaCollider;
};
