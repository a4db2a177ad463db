/*
 * Keeps one manager reachable through Instance and finds power-up data by walking the authored
 * rows in order.
 */
#include "game/framework/data/PowerUpsDataManager.h"

#include "platform/engine/GameObject.h"

Ref<PowerUpsDataManager> PowerUpsDataManager::Instance;

void PowerUpsDataManager::Awake() {
    if (Instance) {
        Destroy(gameObject());
        // Without this return the refused manager would go on to take over Instance.
        return;
    }
    Instance = this;
}

void PowerUpsDataManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

const PowerUpData* PowerUpsDataManager::GetPowerUpDataByPowerUpID(PowerUpID powerUpID) const {
    for (const PowerUpIDPowerUpDataEntry& entry : powerUpIDInfoEntries)
        if (entry.powerUpID == powerUpID) return &entry.powerUpData;
    return nullptr;
}
