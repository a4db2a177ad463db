#include "game/framework/save/SaveController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

Ref<SaveController> SaveController::Instance;

void SaveController::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void SaveController::OnEnable() {
    // A duplicate is still enabled for the rest of the frame it was made in; it must not count reports.
    if (!IsInstance() || subscribed) return;
    EventManager::Get<SaveDataWrite>().AddListener(this, &SaveController::OnSaveDataWrite);
    EventManager::Get<UpgradeApplied>().AddListener(this, &SaveController::OnUpgradeApplied);
    subscribed = true;
}

void SaveController::OnDisable() {
    if (!subscribed) return;
    EventManager::Get<SaveDataWrite>().RemoveListener(this, &SaveController::OnSaveDataWrite);
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &SaveController::OnUpgradeApplied);
    subscribed = false;
}

void SaveController::Start() {
    if (IsInstance() && saveFrequency <= 0.0f)
        Log::Warning("SaveController on '" + name() + "': saveFrequency is " + std::to_string(saveFrequency) +
                     "; timed saves are off until it is positive");
}

void SaveController::OnDestroy() {
    if (IsInstance()) Instance.Reset();
}

void SaveController::Update() {
    if (!IsInstance()) return;
    const float elapsed = Time::unscaledDeltaTime();
    generalSaveTimer += elapsed;
    saveRequestTimer += elapsed;
    if (saveFrequency > 0.0f && generalSaveTimer >= saveFrequency) Save();
}

void SaveController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && IsInstance()) Save();
}

void SaveController::OnUpgradeApplied(const Upgrade&) {
    if (saveRequestTimer >= saveRequestGap) Save();
}

void SaveController::DecreaseSaveRequestNumber() {
    if (saveRequestNumber > 0) --saveRequestNumber;
}

void SaveController::Save() {
    if (!IsInstance()) return;  // a duplicate waiting for its removal
    if (cycleRunning) return;   // the running cycle writes everything at its end
    generalSaveTimer = 0.0f;
    saveRequestTimer = 0.0f;
    saveRequestCounter = 0;

    {
        // A saver that throws must not leave the controller believing a cycle still runs.
        struct CycleFlag {
            bool& flag;
            explicit CycleFlag(bool& f) : flag(f) { flag = true; }
            ~CycleFlag() { flag = false; }
        } running(cycleRunning);
        EventManager::Get<::Save>().Execute();
    }

    if (saveRequestNumber == 0 && saveRequestCounter == 0) return;
    if (!SaveManager::Instance) {
        Log::Error("SaveController on '" + name() + "': no SaveManager; the save cycle wrote nothing");
        return;
    }
    // A refused write was logged by the manager; the record goes out with the next cycle.
    if (SaveManager::Instance->Save()) Log::Info("LAST SAVE!");
}

void SaveController::OnSaveDataWrite() {
    if (cycleRunning) ++saveRequestCounter;
}
