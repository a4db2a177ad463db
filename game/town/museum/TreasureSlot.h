#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// One place for a replica on an exhibition table.
class TreasureSlot final : public Behaviour {
public:
    Ref<Transform> cameraPoint;  // may be absent

    Transform* CameraPoint() const { return cameraPoint.Get(); }
    bool IsHoldingTreasure() const { return isHoldingTreasure; }
    void SetIsHoldingTreasure(bool value) { isHoldingTreasure = value; }

private:
    bool isHoldingTreasure = false;
};
