#include "platform/engine/Behaviour.h"

#include "platform/engine/World.h"

Behaviour::~Behaviour() {
    // The engine stops routines before it frees a component; this only guards a world torn down early.
    if (routineCount > 0) {
        if (World* world = World::Find()) world->StopAllRoutines(*this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (World* world = World::Find()) {
        world->SetEnabled(*this, value);
    } else {
        isEnabled = value;
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && Component::isActiveAndEnabled();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Get().StopRoutine(*this, handle);
}

void Behaviour::StopAllRoutines() {
    World::Get().StopAllRoutines(*this);
}
