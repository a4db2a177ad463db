/*
 * Turns collected power-ups into running PowerUp objects and keeps one list of them that queries,
 * expiry and saving share. OnEnable hooks the three events, Start takes a snapshot of the saved
 * records, and a delayed routine turns that snapshot into live power-ups. Until then OnSave writes
 * the snapshot back; afterwards it writes the live list. Granting and restoring both build through
 * CreatePowerUp and both raise PowerUpActivated. The list holds Refs whose objects can die
 * elsewhere, so its readers test a Ref before using it.
 */
#include "game/gameplay/powerups/PowerUpsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/util/EnumNames.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/log/Log.h"

Ref<PowerUpsController> PowerUpsController::Instance;

namespace {

// Two lifetimes that differ only by float rounding are the same boost.
bool SameDuration(float a, float b) {
    // The tolerance grows with the larger duration: at 10 seconds it is 0.00001, so 10 and
    // 10.000001 match while 10 and 10.01 do not. The tiny floor lets two zeros pass the strict
    // comparison.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::min());
}

const PowerUpData* TuningOf(PowerUpID id) {
    // A missing data manager and an id without tuning both come out as null, so callers need a
    // single test.
    const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
    return data ? data->GetPowerUpDataByPowerUpID(id) : nullptr;
}

}  // namespace

bool PowerUpsController::IsPowerUpActive(PowerUpID id) const {
    return FindActivePowerUp(id) != nullptr;
}

bool PowerUpsController::IsAnyPowerUpActive() const {
    return std::any_of(activePowerUps.begin(), activePowerUps.end(),
                       [](const Ref<PowerUp>& powerUp) { return static_cast<bool>(powerUp); });
}

PowerUp* PowerUpsController::FindActivePowerUp(PowerUpID id) const {
    for (const Ref<PowerUp>& powerUp : activePowerUps) {
        if (powerUp && powerUp->powerUpID == id) return powerUp.Get();
    }
    return nullptr;
}

void PowerUpsController::Awake() {
    // The first controller to wake keeps the role. A later one leaves Instance alone, and the
    // IsInstance tests then keep it out of the events and the saver count.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = Ref<PowerUpsController>(this);
}

void PowerUpsController::OnEnable() {
    if (!IsInstance()) return;
    EventManager::Get<::Save>().AddListener(this, &PowerUpsController::OnSave);
    EventManager::Get<PowerUpCollected>().AddListener(this, &PowerUpsController::OnPowerUpCollected);
    EventManager::Get<PowerUpExpired>().AddListener(this, &PowerUpsController::OnPowerUpExpired);
}

void PowerUpsController::OnDisable() {
    EventManager::Get<::Save>().RemoveListener(this, &PowerUpsController::OnSave);
    EventManager::Get<PowerUpCollected>().RemoveListener(this, &PowerUpsController::OnPowerUpCollected);
    EventManager::Get<PowerUpExpired>().RemoveListener(this, &PowerUpsController::OnPowerUpExpired);
}

void PowerUpsController::Start() {
    if (!IsInstance()) return;
    if (SaveController::Instance) {
        SaveController::Instance->IncreaseSaveRequestNumber();
        // Remembers that the increase took place, so OnDestroy takes back one request only if one
        // was added.
        _countedIn = true;
    } else {
        Log::Warning("PowerUpsController on '" + name() + "': no SaveController; not counted as a saver");
    }
    // Taken before the delay starts, so a save cycle falling in the gap already has the records.
    // Without a SaveManager it stays empty and the restore only sets its flag.
    if (SaveManager::Instance) _savedBeforeRestore = SaveManager::Instance->GetSavedPowerUps();
    StartRoutine(RestoreAfterDelay());
}

// The routine ends with this component, so it never outlives it.
Routine PowerUpsController::RestoreAfterDelay() {
    co_await WaitForSeconds(restoreDelay);
    RestoreSavedPowerUps();
}

void PowerUpsController::OnDestroy() {
    if (_countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    _countedIn = false;
    // A duplicate being destroyed must not clear the surviving controller's Instance.
    if (IsInstance()) Instance.Reset();
}

void PowerUpsController::RestoreSavedPowerUps() {
    // Set even when nothing was saved, since OnSave switches to the live list on this flag alone.
    _restored = true;
    const std::optional<std::vector<PowerUpSaveData>> saved = std::move(_savedBeforeRestore);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    _savedBeforeRestore.reset();
    if (!saved) return;
    for (const PowerUpSaveData& record : *saved) {
        // Records without tuning are dropped here, before CreatePowerUp would log a warning for
        // them.
        if (!TuningOf(record.powerUpID)) continue;
        PowerUp* powerUp = CreatePowerUp(record.powerUpID);
        if (!powerUp) continue;
        powerUp->Initialize(0.0f, &record);
        powerUp->MarkRestored();
        activePowerUps.emplace_back(*powerUp);
        EventManager::Get<PowerUpActivated>().Execute(*powerUp);
    }
}

PowerUp* PowerUpsController::CreatePowerUp(PowerUpID id) {
    const PowerUpData* tuning = TuningOf(id);
    if (!tuning) {
        Log::Warning("PowerUpsController: no tuning for power-up " + ToString(id) +
                     "; nothing granted");
        return nullptr;
    }
    const Template* original = TemplateRegistry::Find(tuning->powerUpTemplate);
    if (!original) return nullptr;
    GameObject& object = Instantiate(*original, transform().position(), Math::identity, transform());
    PowerUp* powerUp = object.GetComponent<PowerUp>();
    if (!powerUp) {
        Log::Warning("PowerUpsController: template '" + tuning->powerUpTemplate +
                     "' has no PowerUp; nothing granted");
        // The instance already exists as a child by now, so it is destroyed rather than left
        // behind.
        Destroy(object);
        return nullptr;
    }
    // FindActivePowerUp compares this field, so it has to carry the requested id whatever the
    // template holds.
    powerUp->powerUpID = id;
    return powerUp;
}

void PowerUpsController::OnPowerUpCollected(PowerUpID id, float expireDuration) {
    // An offer grants with 0: the tuning says how long, for a running boost as for a new one.
    if (expireDuration <= 0.0f) {
        if (const PowerUpData* tuning = TuningOf(id)) expireDuration = tuning->duration;
    }
    if (PowerUp* running = FindActivePowerUp(id)) {
        // A boost that already runs gets no second object: an equal duration restarts its timer, a
        // different one is added. With 10 seconds running, another 10 resets the timer, while 5
        // goes to AddDuration.
        if (SameDuration(expireDuration, running->ExpireDuration()))
            running->ResetTimer();
        else
            running->AddDuration(expireDuration);
        return;
    }
    PowerUp* powerUp = CreatePowerUp(id);
    if (!powerUp) return;
    powerUp->expireDuration = expireDuration;
    // Raised before the length test so that a one-shot is announced too. Listeners called here do
    // not yet find the new power-up in activePowerUps.
    EventManager::Get<PowerUpActivated>().Execute(*powerUp);
    if (!(powerUp->ExpireDuration() > 0.0f)) {
        Destroy(powerUp->gameObject());  // a one-shot: granted, nothing left running
        return;
    }
    activePowerUps.emplace_back(*powerUp);
}

void PowerUpsController::OnPowerUpExpired(PowerUp& powerUp) {
    const Ref<PowerUp> expired(powerUp);
    // References that died without an expiry event are swept out in the same pass. The expired
    // object itself is not destroyed here.
    std::erase_if(activePowerUps, [&](const Ref<PowerUp>& active) { return !active || active == expired; });
}

void PowerUpsController::OnSave() {
    if (!SaveManager::Instance) {
        Log::Error("PowerUpsController: no SaveManager; the power-ups were not saved");
        return;
    }
    // Before the restore the running list is not yet the saved one: keep the save as it is.
    if (!_restored) {
        SaveManager::Instance->SavePowerUps(_savedBeforeRestore.value_or(std::vector<PowerUpSaveData>{}));
        return;
    }
    std::vector<PowerUpSaveData> records;
    for (const Ref<PowerUp>& powerUp : activePowerUps) {
        if (powerUp) records.push_back(powerUp->GetSaveData());
    }
    SaveManager::Instance->SavePowerUps(std::move(records));
}
