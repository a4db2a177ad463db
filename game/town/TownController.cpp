#include "game/town/TownController.h"

#include "platform/engine/Transform.h"

Ref<TownController> TownController::Instance;

void TownController::Awake() {
    Instance = Ref<TownController>(this);
}

void TownController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}
