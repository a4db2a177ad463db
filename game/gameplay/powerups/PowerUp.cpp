/*
 * Runs a power-up's clock from zero, or from a saved time, up to its lifetime, then announces the
 * expiry and destroys the object.
 */
#include "game/gameplay/powerups/PowerUp.h"

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void PowerUp::Initialize(float duration, const PowerUpSaveData* saveData) {
    if (saveData) {
        // A record with 40 s elapsed of 60 s resumes with 20 s remaining.
        _timer = saveData->timerValue;
        duration = saveData->duration;
        if (duration <= 0.0f) {
            const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
            const PowerUpData* tuning = data ? data->GetPowerUpDataByPowerUpID(powerUpID) : nullptr;
            if (!tuning) return;
            duration = tuning->duration;
        }
    }
    expireDuration = duration;
}

PowerUpSaveData PowerUp::GetSaveData() {
    _powerUpSaveData.powerUpID = powerUpID;
    _powerUpSaveData.duration = expireDuration;
    _powerUpSaveData.timerValue = _timer;
    return _powerUpSaveData;
}

void PowerUp::Update() {
    // A lifetime of 0 or less never runs out here; such a power-up ends only through a direct
    // Expire().
    if (_expired || expireDuration <= 0.0f) return;
    _timer += Time::deltaTime();
    if (_timer >= expireDuration) Expire();
}

void PowerUp::Expire() {
    if (_expired) return;
    // Set before the event, so a listener that calls Expire() again returns at once.
    _expired = true;
    EventManager::Get<PowerUpExpired>().Execute(*this);
    Destroy(gameObject());
}
