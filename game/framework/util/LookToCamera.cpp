/*
 * Turns its object towards the camera rig on every Update, reading the rig's position afresh each
 * time. Awake has to run first, since the upright mode takes its tilt from the rotation stored
 * there.
 */
#include "game/framework/util/LookToCamera.h"

#include "game/gameplay/camera/CameraController.h"
#include "platform/engine/Transform.h"

void LookToCamera::Awake() {
    startRotation = transform().rotation();
}

void LookToCamera::Update() {
    const CameraController* camera = CameraController::Instance.Get();
    if (!camera) return;
    const Vector3 cameraPosition = camera->transform().position();
    if (useLookAt) {
        transform().LookAt(cameraPosition);
        return;
    }
    // The direction runs from the camera to the label, so the label's forward axis points away
    // from the viewer.
    const Quaternion look = Math::LookRotation(transform().position() - cameraPosition);
    // glm's constructor takes w first.
    const Quaternion blended(look.w, startRotation.x, look.y, 0.0f);
    if (Math::Dot(blended, blended) < 1e-12f) return;  // no rotation to normalize to: keep the last one
    transform().SetRotation(Math::Normalize(blended));
}
