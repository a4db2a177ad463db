#include "game/gameplay/camera/CameraController.h"

#include "platform/engine/GameObject.h"

Ref<CameraController> CameraController::Instance;

void CameraController::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
}

void CameraController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}
