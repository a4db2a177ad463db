#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// Turns the junk tray's parts about the world up axis while canTurn.
class JunkBuildingTrayController : public Behaviour {
public:
    Ref<Transform> trayPartsHolder;
    float turnSpeed = 30.0f;  // degrees per second
    bool canTurn = true;

protected:
    void Update() override;
};
