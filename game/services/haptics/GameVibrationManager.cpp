/*
 * Forwards continuous haptics and stop requests to the current IHaptics service, and does nothing
 * when there is none.
 */
#include "game/services/haptics/GameVibrationManager.h"

#include "platform/engine/GameObject.h"
#include "platform/vendors/haptics/IHaptics.h"

Ref<GameVibrationManager> GameVibrationManager::Instance;

namespace {
constexpr float continuousSharpness = 0.2f;
}

void GameVibrationManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Only a root object is marked to persist; a child depends on its parent's lifetime.
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
}

void GameVibrationManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the reference to the manager that stays.
    if (Instance.Get() == this) Instance.Reset();
}

void GameVibrationManager::Vibrate(HapticTypes) {}

void GameVibrationManager::VibrateContinuous(float intensity, float duration) {
    if (IHaptics* haptics = IHaptics::Current())
        haptics->PlayContinuous(intensity, continuousSharpness, duration);
}

void GameVibrationManager::StopVibration() {
    if (IHaptics* haptics = IHaptics::Current()) {
        haptics->StopAllHaptics();
        haptics->StopContinuous();
    }
}
