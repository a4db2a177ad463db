/*
 * Swaps the dig-site level standing in the scene. CreateLevel serves both ways in:
 * CreateDigForTreasureLevel keeps the stored entry, so a level can resume, while a level
 * transition blanks it first. On LevelTransitionStarted the old level's figures are taken, the
 * base class moves on to the next id and that level is built. FadeBackIn then waits and fades, and
 * CompleteTransition gives play back and announces the end.
 */
#include "game/flow/LevelManager.h"

#include <string>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelIDSaveDataEntry.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

Ref<LevelManager> LevelManager::Instance;

void LevelManager::Awake() {
    LevelManagerBase::Awake();
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void LevelManager::OnEnable() {
    // A duplicate must not listen, or one transition would move the level order on twice.
    if (!IsInstance()) return;
    EventManager::Get<LevelTransitionStarted>().AddListener(this, &LevelManager::OnLevelTransitionStarted);
}

void LevelManager::OnDisable() {
    EventManager::Get<LevelTransitionStarted>().RemoveListener(this, &LevelManager::OnLevelTransitionStarted);
}

void LevelManager::OnDestroy() {
    if (IsInstance()) Instance.Reset();
}

void LevelManager::CreateDigForTreasureLevel(int levelID) {
    CreateLevel(levelID, false);
}

bool LevelManager::CreateLevel(int levelID, bool freshEntry) {
    const GameDataManager* data = GameDataManager::Instance.Get();
    // Without a GameDataManager the money-gate list is used.
    const bool withKeys = data && data->GateUnlockedWithKey();
    const std::vector<LevelTemplate>& templates = withKeys ? keyGateLevels : moneyGateLevels;
    const LevelTemplate* chosen = nullptr;
    for (const LevelTemplate& candidate : templates) {
        if (candidate.levelID == levelID) {
            chosen = &candidate;
            break;
        }
    }
    // Nothing has been changed yet, so an unknown id leaves the stored entry and the standing
    // level as they were.
    if (!chosen) {
        Log::Error("Level Couldn't Found! Level ID => " + std::to_string(levelID));
        return false;
    }

    // Matters when the next level has the stored id: with 5 stored and 5 next, the new level would
    // take the old entry as its own and restore the finished state. The blank entry has id 0,
    // which does not match 5, so the level starts fresh.
    if (freshEntry && SaveManager::Instance)
        SaveManager::Instance->GetLevelSaveData() = LevelIDSaveDataEntry{};
    if (DigForTreasureLevel* old = currentLevel.Get()) Destroy(old->gameObject());
    // Cleared at once, so currentLevel is null, not the old level, if the new instance holds no
    // DigForTreasureLevel.
    currentLevel.Reset();

    const Vector3 position = levelPoint ? levelPoint->position() : Vector3(0.0f);
    GameObject& instance = Instantiate(chosen->levelTemplate, position, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    DigForTreasureLevel* level = instance.GetComponent<DigForTreasureLevel>();
    if (!level) level = instance.GetComponentInChildren<DigForTreasureLevel>(true);
    if (level) {
        // The template listed under an id builds the level of that id; a mismatch is an authoring fault
        // (the content test checks each list). The order's id wins, so the level saves under it.
        if (level->LevelID() != levelID) {
            Log::Error("LevelManager: the template '" + chosen->levelTemplate.name + "' is listed as level " +
                       std::to_string(levelID) + " but builds level " + std::to_string(level->LevelID()));
            level->SetLevelID(levelID);
        }
        currentLevel = level;
    } else {
        Log::Error("LevelManager: the template '" + chosen->levelTemplate.name +
                   "' built no DigForTreasureLevel; the level is not saved");
    }
    // Fired once the new instance exists, even if no DigForTreasureLevel was found in it.
    // Likewise, true means only that a template was found and built.
    EventManager::Get<RefreshNavmeshSurface>().Execute();
    return true;
}

void LevelManager::OnLevelTransitionStarted() {
    // Read before ChangeToNextLevel, so the figures below go out under the number of the level
    // being left.
    const int levelCounter = store.GetLevelCounter();
    GameEventManager* analytics = GameEventManager::Instance.Get();
    if (DigForTreasureLevel* level = currentLevel.Get()) {
        // Everything needed from the old level is taken in this block, because CreateLevel
        // destroys it further down.
        level->SaveSkippedTreasures();
        const int dirt = level->CollectedDirtAmountInLevel();
        const int money = level->CollectedMoneyAmountInLevel();
        if (analytics) {
            analytics->SentCollectedDirtAmountInLevel(levelCounter, dirt);
            analytics->SentCollectedMoneyAmountInLevel(levelCounter, money);
            analytics->SendLevelCompletionStats(levelCounter, dirt, money);
        }
    }
    ChangeToNextLevel(false);
    CreateLevel(CurrentLevelID(), true);
    // Started whatever CreateLevel returned, so the transition ends even when no template matched.
    StartRoutine(FadeBackIn());
}

Routine LevelManager::FadeBackIn() {
    // Waits in real time, so a slowed or stopped game clock cannot hold up the end of the
    // transition.
    co_await WaitForSecondsRealtime(fadeOutDelay);
    UIManager* ui = UIManager::Instance.Get();
    LevelTransitionPanel* fade = ui ? ui->levelTransitionPanel.Get() : nullptr;
    if (!fade) {
        // Without the fade the level change must still end, or the player stays locked out.
        Log::Warning("LevelManager: no level transition panel; ending the level change without a fade");
        CompleteTransition();
        co_return;
    }
    fade->FadeOut(fadeOutSeconds, [] {
        // The manager may be gone when the fade ends, so it is looked up through Instance and not
        // captured.
        if (LevelManager* manager = Instance.Get()) manager->CompleteTransition();
    });
}

void LevelManager::CompleteTransition() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ShowPanel(Panel::Type::Game);
    levelStartTime = Time::time();
    if (GameEventManager* analytics = GameEventManager::Instance.Get())
        analytics->LevelStarted(store.GetLevelCounter());
    // This save lets the new level store itself over the entry blanked in CreateLevel. The
    // completed event follows last, so its listeners run with the game panel requested and the
    // save already asked for.
    if (SaveController::Instance)
        SaveController::Instance->Save();
    else
        Log::Warning("LevelManager: no SaveController; the level change was not saved");
    EventManager::Get<LevelTransitionCompleted>().Execute();
}
