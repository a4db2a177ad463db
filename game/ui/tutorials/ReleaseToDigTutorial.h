#pragma once
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/Routine.h"

// Standing still digs: once the player has stood messageDelay seconds of game time on diggable ground
// without a dig, the game panel shows its release-to-dig message (the player's input is off while the
// step runs, so the character stops and digs by itself). The first dig ends the step, shown or not.
// Each entry onto a ground starts a new wait in place of any earlier one; leaving the ground stops it,
// and a wait that runs out off the ground shows nothing.
class ReleaseToDigTutorial final : public Tutorial {
public:
    float messageDelay = 0.75f;  // seconds of game time on the ground before the message

    bool IsWaiting() const { return _pendingWait.IsRunning(); }
    bool IsDigHappened() const { return _isDigHappened; }

protected:
    void OnEnable() override;  // PlayerEnteredDiggableGround, PlayerExitedDiggableGround, Dig
    void OnDisable() override;

private:
    void OnPlayerEnteredDiggableGround();
    void OnPlayerExitedDiggableGround();
    void OnDig();
    Routine ShowAfterDelay();

    bool _isDigHappened = false;
    int _groundsUnderPlayer = 0;  // entered and not yet left
    RoutineHandle _pendingWait;
};
