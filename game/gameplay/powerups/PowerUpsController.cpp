#include "game/gameplay/powerups/PowerUpsController.h"

#include "game/gameplay/powerups/PowerUp.h"

Ref<PowerUpsController> PowerUpsController::Instance;

bool PowerUpsController::IsPowerUpActive(PowerUpID id) const {
    for (const Ref<PowerUp>& powerUp : activePowerUps) {
        if (powerUp && powerUp->powerUpID == id) return true;
    }
    return false;
}

void PowerUpsController::Awake() {
    Instance = Ref<PowerUpsController>(this);
}

void PowerUpsController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}
