/*
 * Moves the camera rig in one of two ways: FixedUpdate glides it after the target while canFollow
 * is set, and MoveToPoint clears that flag and flies it by tween. SetCanFollow switches back and
 * ends the flight, so the two don't pull at the same transform. Instance gives other code the live
 * rig, and the first rig to wake keeps that place.
 */
#include "game/gameplay/camera/CameraController.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

Ref<CameraController> CameraController::Instance;

void CameraController::MoveToPoint(Transform& pointToMove, float moveDuration,
                                   std::function<void()> movementCompletedCallback) {
    // Following has to be off first, or FixedUpdate would drag the rig back towards the target
    // during the flight.
    canFollow = false;
    moveToPositionSequence.Kill();
    Sequence sequence = Tweens::NewSequence();
    // Join runs the turn alongside the move, so both end together. The point's position and angles
    // are read once, here; a point that moves later is not tracked.
    sequence.Append(Tweens::Move(transform(), pointToMove.position(), moveDuration).SetEase(Ease::InOutSine))
        .Join(Tweens::Rotate(transform(), pointToMove.eulerAngles(), moveDuration, RotateMode::Shortest)
                  .SetEase(Ease::InOutSine));
    if (movementCompletedCallback) sequence.OnComplete(std::move(movementCompletedCallback));
    moveToPositionSequence = sequence;
}

void CameraController::SetCanFollow(bool value, float delay) {
    // Switching off leaves a flight running. With a delay, switching on still ends the flight now,
    // and the rig rests until the flag is set.
    if (value) moveToPositionSequence.Kill();
    if (delay <= 0.0f) {
        canFollow = value;
        return;
    }
    // The delayed call may outlive the rig, so it holds a Ref and checks it before touching the
    // flag.
    const Ref<CameraController> self(this);
    Tweens::DelayedCall(
        delay,
        [self, value] {
            if (CameraController* rig = self.Get()) rig->canFollow = value;
        },
        true);
}

void CameraController::Awake() {
    // A surplus rig leaves before claiming Instance, and OnDestroy compares before clearing, so
    // its removal doesn't unset the live rig.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
    FindTargetBody();
    camera = GetComponentInChildren<Camera>();
    canFollow = true;
    followRotation = transform().rotation();
}

void CameraController::FixedUpdate() {
    if (!canFollow) return;
    Transform* target = followTarget.Get();
    if (!target) return;
    // followTarget is public and may change at any time; a changed target gets its body looked up
    // before use.
    if (followRBOwner != followTarget) FindTargetBody();
    const Rigidbody* body = followRB.Get();
    const Vector3 targetPosition = body ? body->position() : target->position();
    // The share of the remaining gap closed in this step: a speed of 5 with a 0.02 s step gives
    // 0.1. The clamp below keeps a large speed from overshooting the target.
    const float step = Time::fixedDeltaTime() * followSpeed;
    const Vector3 position = transform().position();
    transform().SetPosition(position + (targetPosition + offset - position) * Math::Clamp01(step));
    transform().SetRotation(Math::Lerp(transform().rotation(), followRotation, step));
}

void CameraController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void CameraController::FindTargetBody() {
    // Remembered even when the target has no body, so the lookup isn't repeated on every step.
    followRBOwner = followTarget;
    Transform* target = followTarget.Get();
    followRB = target ? target->GetComponent<Rigidbody>() : nullptr;
}
