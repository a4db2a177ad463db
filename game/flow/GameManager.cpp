/*
 * Starts the first level of a run and keeps the play time. A routine begun in Start waits briefly,
 * then StartLevel has the LevelManager choose and create the level while the UIManager covers the
 * screen with the transition panel. Meanwhile Update gathers seconds, which OnSave moves into the
 * save. A duplicate manager neither subscribes nor starts a level, because of the IsInstance
 * checks.
 */
#include "game/flow/GameManager.h"

#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Captures nothing and looks the manager up on each call, so it gives 0 once the manager is
    // gone.
    GameEventManager::timeSinceStartup = [] {
        const GameManager* manager = Instance.Get();
        return manager ? manager->timeSinceStartup : 0.0f;
    };
}

void GameManager::OnEnable() {
    if (!IsInstance()) return;
    EventManager::Get<::Save>().AddListener(this, &GameManager::OnSave);
}

void GameManager::OnDisable() {
    EventManager::Get<::Save>().RemoveListener(this, &GameManager::OnSave);
}

void GameManager::Start() {
    if (!IsInstance()) return;
    if (SaveController::Instance) {
        SaveController::Instance->IncreaseSaveRequestNumber();
        countedIn = true;
    } else {
        Log::Warning("GameManager on '" + name() + "': no SaveController; not counted as a saver");
    }
    StartRoutine(StartLevelAfterDelay());
}

void GameManager::OnDestroy() {
    if (countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    countedIn = false;
    // A duplicate being destroyed must not clear what belongs to the manager that stays.
    if (IsInstance()) {
        Instance.Reset();
        GameEventManager::timeSinceStartup = nullptr;
    }
}

void GameManager::Update() {
    timeSinceStartup += Time::unscaledDeltaTime();
}

void GameManager::OnSave() {
    if (!SaveManager::Instance) {
        Log::Error("GameManager: no SaveManager; the play time was not saved");
        return;
    }
    // Adds only the seconds since the last save: saves at 30 s and 50 s add 30 and 20. Without a
    // SaveManager the return above keeps the seconds for a later save.
    SaveManager::Instance->IncreaseTimeSinceFirstPlay(timeSinceStartup);
    timeSinceStartup = 0.0f;
}

Routine GameManager::StartLevelAfterDelay() {
    co_await WaitForSeconds(startDelay);
    StartLevel();
}

void GameManager::StartLevel() {
    LevelManager* levels = LevelManager::Instance.Get();
    if (!levels) {
        Log::Error("GameManager: no LevelManager; no level was started");
        return;
    }
    // The choice comes first, since CurrentLevelID is read after it. The creation leaves the
    // stored entry alone, so a level with that id restores itself.
    levels->CheckLevelChangesAndChangeLevel(false);
    levels->CreateDigForTreasureLevel(levels->CurrentLevelID());

    UIManager* ui = UIManager::Instance.Get();
    if (!ui) {
        Log::Error("GameManager: no UIManager; the level runs without its screens");
        return;
    }
    ui->ShowPanel(Panel::Type::LevelTransition);
    LevelTransitionPanel* fade = ui->levelTransitionPanel.Get();
    if (!fade) {
        Log::Warning("GameManager: no level transition panel; showing the game panel at once");
        ui->ShowPanel(Panel::Type::Game);
        return;
    }
    fade->FadeOut(startFadeSeconds, [] {
        // The fade takes two seconds, so the UIManager is looked up afresh.
        if (UIManager* manager = UIManager::Instance.Get()) manager->ShowPanel(Panel::Type::Game);
    });
}
