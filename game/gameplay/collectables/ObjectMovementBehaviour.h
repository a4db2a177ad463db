#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// How an item flies to its collector. Position and rotation (Euler degrees) are local to the item's
// parent, which is the collector by the time the flight starts; the callback runs once, when the flight
// ends, and never when the flight is cut off.
class ObjectMovementBehaviour : public Behaviour {
public:
    virtual void MoveToPosition(Vector3 position, Vector3 rotation, std::function<void()> callback) = 0;
};
