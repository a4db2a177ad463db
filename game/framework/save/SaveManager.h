#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/LevelOrderIndex.h"
#include "game/flow/LevelSaveData.h"
#include "game/framework/save/ObjectSaveData.h"
#include "game/framework/save/SaveState.h"
#include "game/framework/upgrades/UpgradeType.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/gameplay/powerups/PowerUpSaveData.h"
#include "game/services/analytics/FirstTimeEventID.h"
#include "game/town/buildings/BuildingID.h"
#include "game/town/buildings/BuildingSaveData.h"
#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/tutorials/TutorialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/storage/KeyValueStore.h"

class UpgradeTarget;

// Owns the run's one SaveState: reads it from KeyValueStore::Current() when the component wakes (before
// any other scene object starts), makes a first-run record when there is none, writes it whole under
// "save" and offers every read and change of the saved state. Main thread only.
//
// A "save" entry that cannot be read (not a text, not Base64, does not decipher, not XML) is never lost:
// it is copied under "save_unreadable" (or "save_unreadable_2", ... when that key holds another value)
// before the first-run record that replaces it is written. A save that loads with parts skipped (a
// number, type or member name the reader does not know) is copied there the same way, before the first
// write that would replace it.
//
// A write the store refuses (read-only, disk full, locked, an I/O error) is never taken for a save: the
// error is logged with its cause, the record stays in memory and the next Save() writes it again.
//
// Counters (money, keys, level counter, offer count, upgrade levels) saturate at the 32-bit limits
// instead of wrapping.
class SaveManager final : public Behaviour {
public:
    // The live manager; set in Awake, cleared when that manager is destroyed. A second manager removes
    // only its own component.
    static Ref<SaveManager> Instance;

    static constexpr const char* saveKey = "save";
    static constexpr const char* unreadableSaveKey = "save_unreadable";

    // What Load found under "save".
    enum class LoadOutcome {
        NoStore,                 // no store was set: a first-run record that is never written
        FirstRun,                // no entry: a first-run record, written at once
        Loaded,                  // read whole
        LoadedWithSkippedParts,  // read, some parts skipped; the stored text is kept aside
        Unreadable,              // could not be read: a new game; the entry is kept aside
    };

    SaveState state;
    bool preventSaving = false;  // scene setting: Save and SavePreCreatedData write nothing

    // Reads "save" from the current store into state; see the class comment for a damaged entry.
    void Load();
    // Serializes, enciphers, stores under "save" and flushes the store at once. True only when the store
    // wrote it; false (with the cause logged and kept in UnsavedReason) when no write completed, and with
    // preventSaving, which writes nothing.
    bool Save();

    LoadOutcome GetLoadOutcome() const { return loadOutcome; }
    // Where Load kept the stored entry aside (Unreadable, LoadedWithSkippedParts); empty otherwise.
    const std::string& KeptAsideUnder() const { return keptAsideKey; }
    // Why the progress since the last completed write is not stored; empty while the last write completed.
    const std::string& UnsavedReason() const { return unsavedReason; }
    int CompletedWrites() const { return completedWrites; }
    // Developer operations; play never calls them.
    void ResetSave();           // deletes "save"
    void SavePreCreatedData();  // first-run values onto the live record, then Save

    // Level order.
    void SetLastLevelID(int levelID) { state.lastLevelID = levelID; }
    int GetLastLevelID() const { return state.lastLevelID; }
    void SetPreviousLevelID(int levelID) { state.previousLevelID = levelID; }
    int GetPreviousLevelID() const { return state.previousLevelID; }
    void SetLastRandomLevelID(int levelID) { state.lastRandomLevelID = levelID; }
    int GetLastRandomLevelID() const { return state.lastRandomLevelID; }
    int IncreaseLevelCounter();
    int GetLevelCounter() const { return state.levelCounter; }
    void SetIsFirstPlay() { state.isFirstPlay = false; }  // clears the flag
    bool IsFirstPlay() const { return state.isFirstPlay; }
    std::vector<int>& GetNewOrOrderChangedLevels() { return state.newOrOrderChangedLevels; }
    void AddLevelsToNewOrOrderChangedLevels(const std::vector<int>& levelIDs);  // each id once, in order
    void RemoveLevelFromNewOrOrderChangedLevels(int levelID);                   // first occurrence
    void ClearNewOrOrderChangedLevels() { state.newOrOrderChangedLevels.clear(); }
    std::vector<LevelOrderIndex>& GetLevelOrder() { return state.levelOrder; }
    void SetNewLevelOrder(const std::vector<LevelOrderIndex>& levelOrder);
    bool IsLevelCompleted(int levelID) const;
    void AddLevelToCompletedLevels(int levelID);  // once
    void SetIsGateUnlockedWithKey(bool value) { state.gateUnlockedWithKey = value; }
    bool IsGateUnlockedWithKey() const { return state.gateUnlockedWithKey; }

    // Money: a negative amount is allowed; results stay within the 32-bit range.
    int GetCurrentCurrencyAmount() const { return state.currentCurrencyAmount; }
    int IncreaseCurrentCurrencyAmount(int amount);  // the new money
    int DecreaseCurrentCurrencyAmount(int amount);  // the new money, never below 0

    // Junk: the count is the length of the collected list.
    int GetCurrentJunkAmount() const { return static_cast<int>(state.playerCollectedJunkIds.size()); }
    int AddCollectedJunk(JunkID junkID);    // the new count
    JunkID GetLastCollectedJunkID() const;  // None when there is none
    int RemoveLastCollectedJunk();          // the new count, 0 when the list was empty

    // Gate keys.
    int IncreaseCollectedGateKeyAmount();
    int GetGateKeyAmount() const { return state.currentGateKeyAmount; }
    int DecreaseGateKeyAmount(int amount);  // never below 0
    int IncreaseTutorialGateKeyAmount();
    int GetTutorialGateKeyAmount() const { return state.tutorialGateKeyAmount; }

    // The savers' writes during a save cycle: each logs its line and raises SaveDataWrite.
    void SavePlayerStackData(std::vector<CollectableItemData> items);
    void SaveWorkerStackData(const std::string& workerID, std::vector<CollectableItemData> items);
    void SavePowerUps(std::vector<PowerUpSaveData> powerUps);
    void SaveLevelObjects(int levelID, LevelSaveData data);  // pass an rvalue to move the object list
    void SaveTownObjects(std::vector<ObjectSaveData> objects);
    void IncreaseTimeSinceFirstPlay(float seconds);

    // Saved parts. The references are valid until the next save cycle replaces the list.
    std::optional<std::vector<PowerUpSaveData>> GetSavedPowerUps() const;  // none when empty
    LevelIDSaveDataEntry& GetLevelSaveData() { return state.levelObjectsSaveData; }
    std::vector<ObjectSaveData>& LoadTownObjects() { return state.townObjectsSaveData; }

    // Buildings. subID below 0 matches any sub id; null when there is no such record.
    std::shared_ptr<BuildingSaveData> GetBuildingSaveDataByBuildingID(BuildingID buildingID, int subID) const;
    // Replaces the record with the same BuildingID and BuildingSubID in place, else appends. No event.
    void AddBuildingSaveData(std::shared_ptr<BuildingSaveData> data);

    // Upgrade levels start at 1. Both may adopt a level saved without target id for a day-zero target.
    int IncreaseUpgradeLevelByUpgradeType(UpgradeType upgradeType, int amount, const UpgradeTarget& target);
    int GetUpgradeLevelByUpgradeType(UpgradeType upgradeType, const UpgradeTarget& target);

    // Treasures.
    void AddTreasureIDToCollectedTreasures(TreasureID treasureID);  // leaves the skipped list
    const std::vector<TreasureID>& GetCollectedTreasureIDs() const { return state.collectedTreasures; }
    bool IsTreasureCollected(TreasureID treasureID) const;
    void AddTreasureIDToSkippedTreasures(TreasureID treasureID);  // once
    TreasureID GetRandomSkippedTreasureID() const;                // None when there is none
    const std::vector<TreasureID>& GetAllSkippedTreasureIDs() const { return state.skippedTreasures; }

    // Tutorials, town, analytics, power-ups.
    void CompleteTutorial(TutorialID tutorialID);  // once
    bool IsTutorialCompleted(TutorialID tutorialID) const;
    void AddBuildingIDToRevealedBuildings(BuildingID buildingID);  // once
    bool IsBuildingRevealed(BuildingID buildingID) const;
    void AddFirstTimeEventSentID(FirstTimeEventID eventID);  // appends; the caller tests first
    bool IsFirstTimeEventSent(FirstTimeEventID eventID) const;
    void AddActivatedPowerUpID(PowerUpID powerUpID);  // once
    bool IsPowerUpActivated(PowerUpID powerUpID) const;

    // Shop: changes are written at once.
    std::optional<std::string> GetLastSelectedItemID(ShopItemCategory category) const;
    void SetLastSelectedItemID(std::string_view itemID, ShopItemCategory category);  // empty id: nothing
    void UnlockShopItem(std::string_view itemID);  // an id already unlocked writes nothing

    // Settings.
    void SetHaptic(bool isOn) { state.isHapticOn = isOn; }
    void SetRateUsShown() { state.isRateUsShown = true; }
    void IncreaseSkinOfferShownAmount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RaiseSaveDataWrite();
    // Copies the stored "save" under the first free "save_unreadable" key (or the one that holds the same
    // value already) and returns that key; empty when there is nothing worth keeping.
    std::string KeepStoredSaveAside();
    void StartNewGame();
    // The store's answer to one write; the one place that decides what a write means, wherever it ran.
    bool WriteFinished(const KeyValueStore::SaveResult& result);

    LoadOutcome loadOutcome = LoadOutcome::NoStore;
    std::string keptAsideKey;
    std::string unsavedReason;
    int completedWrites = 0;
};
