#pragma once
#include "game/gameplay/player/SkinID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// The root of a worn skin model, beside its Animator and event transmitter; the player's controllers
// re-bind to it on PlayerSkinChanged.
class CharacterSkin : public Behaviour {
public:
    ::SkinID skinID = ::SkinID::DiggerMan;
    Ref<Transform> shovelPoint;            // where the shovel is held; its first child is the shovel
    Ref<Transform> collectableStackPoint;  // where the carried stack hangs; may be absent

    ::SkinID SkinID() const { return skinID; }
    Transform* ShovelPoint() const { return shovelPoint.Get(); }
    Transform* CollectableStackPoint() const { return collectableStackPoint.Get(); }

    void SetFields(::SkinID id, Transform* shovel, Transform* stack) {
        skinID = id;
        shovelPoint = shovel;
        collectableStackPoint = stack;
    }
};
