#pragma once
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/LevelSaveData.h"
#include "platform/engine/Ref.h"

class DigArea;
class SaveStateController;
class Treasure;
struct LevelIDSaveDataEntry;

// The root of a dig-site level: the save scope of everything in it, the keeper of its counters and offer
// flags, and one of the savers of the save cycle. It counts itself in when it starts and out when it is
// destroyed, and answers every Save with exactly one SaveManager::SaveLevelObjects.
//
// When it starts it restores the stored level entry if that entry is its own (same level id); any other
// entry leaves it fresh, with its authored content and zero counters. Only one level entry is stored, so
// an earlier level comes back fresh once another has been saved. Main thread only.
class DigForTreasureLevel final : public Level {
public:
    // Every dig area below the level (inactive ones included), gathered when it is created.
    const std::vector<Ref<DigArea>>& DigAreas() const { return digAreas; }
    // The level's save scope, on the level's own object (one is added when the content lacks it).
    ::SaveStateController* SaveStateController() const { return saveStateController.Get(); }

    int CollectedDirtAmountInLevel() const { return levelSaveData.CollectedDirtAmountInLevel; }
    int CollectedMoneyAmountInLevel() const { return levelSaveData.CollectedMoneyAmountInLevel; }
    bool IsMoneyPileCollected() const { return levelSaveData.IsMoneyPileCollected; }
    const std::vector<int>& WorkerOfferedAreas() const { return levelSaveData.WorkerOfferedAreas; }

    void IncreaseCollectedDirtAmount();             // one dirt item stacked by the player or a worker
    void IncreaseCollectedMoneyAmount(int amount);  // saturates at the int limits
    void MoneyPileCollected() { levelSaveData.IsMoneyPileCollected = true; }
    void SetDigPowerUpOffered(int digAreaID);          // appends; callers test CanShowDigPowerUpOffer first
    bool CanShowDigPowerUpOffer(int digAreaID) const;  // the offer has not been shown on that area yet
    void WorkerOffered(int areaID);                    // appends; callers test WorkerOfferedAreas first
    void SetUsedDynamiteID(int id);                    // once
    bool IsDynamiteUsed(int id) const;

    // Records every treasure of the level that is still in it and not collected as skipped (each id once
    // in the saved list). Called when the player leaves the level.
    void SaveSkippedTreasures();

    // Handler of Save: builds the scope's record list and stores it with the counters and flags as the
    // one level entry. Before the level has restored itself it stores what it would have restored, so a
    // save in the frame the level was created loses nothing.
    void SaveLevel();

    bool IsLoaded() const { return loaded; }

protected:
    void Awake() override;      // finds the save scope, gathers dig areas and treasures
    void OnEnable() override;   // subscribes SaveLevel to Save
    void OnDisable() override;  // removes it
    void Start() override;      // restores or starts fresh, then counts itself in as a saver
    void OnDestroy() override;  // counts itself out

private:
    // The stored entry when it belongs to this level, else null.
    const LevelIDSaveDataEntry* OwnStoredEntry() const;
    static ::LevelSaveData FromEntry(const LevelIDSaveDataEntry& entry);

    std::vector<Ref<DigArea>> digAreas;
    Ref<::SaveStateController> saveStateController;
    std::vector<Ref<Treasure>> treasuresInLevel;
    ::LevelSaveData levelSaveData;  // its object list stays empty: the scope holds the records
    bool loaded = false;            // Start has restored the level or started it fresh
    bool countedIn = false;         // counted in with the SaveController, so it counts out once
};
