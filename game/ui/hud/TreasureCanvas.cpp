#include "game/ui/hud/TreasureCanvas.h"

#include "game/gameplay/camera/CameraController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

void TreasureCanvas::LateUpdate() {
    const CameraController* rig = CameraController::Instance.Get();
    const Camera* camera = rig && rig->MainCamera() ? rig->MainCamera() : Camera::main();
    if (camera) {
        // A world canvas reads from behind its plane's back: its forward points away from the viewer.
        const Vector3 away = transform().position() - camera->transform().position();
        if (glm::dot(away, away) > 1e-8f) transform().SetRotation(Math::LookRotation(away));
    }
    if (const Transform* parent = transform().parent())
        transform().SetPosition(parent->position() + Math::up * heightAboveParent);
}
