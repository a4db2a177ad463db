#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Transform;

// Opens and closes the truck's tailgate: a quarter turn about its local x over 0.25 s.
class SalesTruckTailgateController : public Behaviour {
public:
    Ref<Transform> truckTailgate;

    bool IsTailgateOpen() const { return _isTailgateOpen; }
    void OpenTruckTailgate();   // nothing when already open
    void CloseTruckTailgate();  // nothing when already closed

protected:
    void OnDestroy() override;

private:
    void RotateTailgate(float xAngle);

    bool _isTailgateOpen = false;
    Tween _truckTailgateOpenCloseTween;
};
