#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// The root of a worn skin model; the player's controllers re-bind to it on PlayerSkinChanged.
class CharacterSkin : public Behaviour {
public:
    Ref<Transform> collectableStackPoint;  // where the carried stack hangs; may be absent

    Transform* CollectableStackPoint() const { return collectableStackPoint.Get(); }
};
