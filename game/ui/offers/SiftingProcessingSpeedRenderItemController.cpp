/*
 * Swings a rigid body to and fro along this object's local x on a sine wave.
 */
#include "game/ui/offers/SiftingProcessingSpeedRenderItemController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

void SiftingProcessingSpeedRenderItemController::Awake() {
    if (Transform* tank = tankTransform.Get()) _rb = tank->gameObject().GetComponent<Rigidbody>();
}

void SiftingProcessingSpeedRenderItemController::FixedUpdate() {
    Rigidbody* body = _rb.Get();
    if (!body) return;
    // Local space keeps the shake aligned with this object as it turns; y and z stay as they are.
    // At speed 20 a full swing takes 2π / 20, about 0.31 s.
    Vector3 local = transform().InverseTransformPoint(body->position());
    local.x = std::sin(_shakeTimer * shakeSpeed) * shakeAmplitude;
    body->MovePosition(transform().TransformPoint(local));
    _shakeTimer += Time::deltaTime();
}
