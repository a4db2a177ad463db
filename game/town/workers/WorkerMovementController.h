#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// Walks a hired worker along the navigation mesh.
class WorkerMovementController : public Behaviour {
public:
    // Where WorkerIdle sends the worker and where a level change puts it: its spawn point.
    Vector3 InitialTownPosition() const { return initialTownPosition; }
    void SetIdleTownPosition(Vector3 position) { initialTownPosition = position; }

private:
    Vector3 initialTownPosition{0.0f};
};
