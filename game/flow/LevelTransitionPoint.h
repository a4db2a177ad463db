#pragma once
#include "platform/engine/Behaviour.h"

// The trigger at the end of a level that starts the change to the next one. So far only what the
// level-change approval panel calls on it; the transition itself comes with the level change.
class LevelTransitionPoint : public Behaviour {
public:
    virtual void DoLevelTransitionActions() {}  // proceed: starts the transition
    virtual void LevelTransitionRejected() {}   // stay: gives the player back to the level
};
