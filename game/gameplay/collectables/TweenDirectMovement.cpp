/*
 * Flies an object to a local pose with one tween sequence, replacing whatever flight was running.
 */
#include "game/gameplay/collectables/TweenDirectMovement.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void TweenDirectMovement::MoveToPosition(Vector3 position, Vector3 rotation, std::function<void()> callback) {
    moveSequence.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(
        Tweens::LocalMove(transform(), position, duration).SetEase(ease).SetSpeedBased(isSpeedBased));
    // Joined, so the turn starts with the move. When speed based the two can differ in length: at
    // speed 2, 4 units take 2 s but 90 degrees take 45 s, and the callback waits for the longer.
    sequence.Join(Tweens::LocalRotate(transform(), rotation, duration, RotateMode::Shortest)
                      .SetEase(ease)
                      .SetSpeedBased(isSpeedBased));
    if (callback) sequence.OnComplete(std::move(callback));
    moveSequence = sequence;
}

void TweenDirectMovement::OnDestroy() {
    moveSequence.Kill();
}
