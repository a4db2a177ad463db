#pragma once
#include <functional>

#include "game/gameplay/collectables/ObjectMovementBehaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

// The game's one flight: a straight local move joined with a local turn (shortest way), both eased.
class TweenDirectMovement final : public ObjectMovementBehaviour {
public:
    bool isSpeedBased = false;  // duration is then a speed: units (and degrees) per second
    float duration = 0.3f;      // seconds, or the speed when speed based
    Ease ease = Ease::OutQuad;

    // A flight still running is cut off first; its callback never runs.
    void MoveToPosition(Vector3 position, Vector3 rotation, std::function<void()> callback) override;
    bool IsMoving() const { return moveSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Sequence moveSequence;
};
