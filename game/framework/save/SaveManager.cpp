/*
 * Holds the game's one SaveState in memory and moves it between there and the key-value store.
 * Awake claims Instance and runs Load, which ends with a usable record whatever the store held.
 * After that, gameplay calls read and change the record in memory. Savers that copy in a whole
 * part raise SaveDataWrite instead of writing the store, while the shop methods call Save() at
 * once. Other changes wait in memory for the next Save(), which writes the whole record.
 */
#include "game/framework/save/SaveManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/Helper.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

Ref<SaveManager> SaveManager::Instance;

namespace {
// Load falls back to this item when a loaded record has no unlocked shop items.
constexpr const char* defaultShopItemID = "DiggerMan";

// The difference is taken in 64 bits, so no pair of ints can overflow before the clamp: 5 - 8
// gives 0, and 0 - (-2147483648) gives 2147483647. A negative b therefore adds.
int SaturatingSubtractClampedAtZero(int a, int b) {
    const std::int64_t difference = std::int64_t{a} - b;
    return static_cast<int>(std::clamp<std::int64_t>(difference, 0, std::numeric_limits<int>::max()));
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
    if (!Contains(list, value)) list.push_back(value);
}

// The older form kept one level per type; it becomes a level without target id, adopted later by the
// type's day-zero target.
void ConvertOlderUpgradeLevels(SaveState& state) {
    // An old level of 4 becomes a type entry holding one info with no target id and level 4.
    // Clearing the old list afterwards keeps the same levels from being converted twice.
    for (const UpgradeTypeUpgradeLevelEntry& old : state.upgradeTypeUpgradeLevelEntries) {
        state.upgradeTypeUpgradeDataEntries.emplace_back(
            old.upgradeType, std::vector<UpgradeTargetIDUpgradeInfoEntry>{
                                 UpgradeTargetIDUpgradeInfoEntry(std::nullopt, old.upgradeLevel)});
    }
    state.upgradeTypeUpgradeLevelEntries.clear();
}

// The pointer leads into the state's vector, so it must not be used after an entry has been added
// there.
UpgradeTypeUpgradeDataEntry* FindUpgradeEntry(SaveState& state, UpgradeType upgradeType) {
    for (UpgradeTypeUpgradeDataEntry& entry : state.upgradeTypeUpgradeDataEntries)
        if (entry.upgradeType == upgradeType) return &entry;
    return nullptr;
}

// The target's own info entry, else (for a day-zero target) the entry without id, which is adopted.
UpgradeTargetIDUpgradeInfoEntry* FindOrAdoptInfo(UpgradeTypeUpgradeDataEntry& entry,
                                                 const UpgradeTarget& target) {
    // The target's own id is searched through the whole list first, so an entry without id is
    // taken only when the target has none of its own.
    for (UpgradeTargetIDUpgradeInfoEntry& info : entry.upgradeInfos)
        if (info.targetID && *info.targetID == target.UpgradeTargetID()) return &info;
    if (!target.IsExistsDayZero()) return nullptr;
    for (UpgradeTargetIDUpgradeInfoEntry& info : entry.upgradeInfos) {
        if (!info.targetID) {
            // Writing the id claims the level for good: the next day-zero target of this type no
            // longer finds it free.
            info.targetID = target.UpgradeTargetID();
            return &info;
        }
    }
    return nullptr;
}
}  // namespace

void SaveManager::Awake() {
    // A second manager removes only its own component and returns before Load, so the live
    // manager's record and the store stay untouched.
    if (Instance) {
        Destroy(*this);
        return;
    }
    Instance = this;
    Load();
}

void SaveManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live manager.
    if (Instance.Get() == this) Instance.Reset();
}

void SaveManager::StartNewGame() {
    // The fresh SaveState comes first so that nothing of an earlier record survives under the
    // pre-created data.
    state = SaveState();
    state.LoadPreCreatedSaveState();
}

void SaveManager::Load() {
    keptAsideKey.clear();
    KeyValueStore* store = KeyValueStore::Current();
    if (!store) {
        Log::Error("SaveManager on '" + name() +
                   "': no key-value store is set; playing from a first-run record "
                   "that will not be written");
        loadOutcome = LoadOutcome::NoStore;
        StartNewGame();
        return;
    }

    if (!store->HasKey(saveKey)) {
        loadOutcome = LoadOutcome::FirstRun;
        StartNewGame();
        // Writing at once creates the key, so the next start takes the loading path; with
        // preventSaving set, Save() refuses and the next start is a first run again.
        Save();
        Log::Info("No save file found, creating a new one!");
        return;
    }

    std::optional<SaveState> loaded;
    int skippedParts = 0;
    // A wrong kind of entry, a failed Decrypt and a failed Deserialize all leave loaded empty and
    // share the recovery below.
    if (store->KindOf(saveKey) != KeyValueStore::Kind::String) {
        Log::Error("Save entry is not a text");
    } else if (const std::optional<std::string> text = Helper::Decrypt(store->GetString(saveKey))) {
        loaded = Helper::Deserialize<SaveState>(*text, &skippedParts);
    }
    if (!loaded) {
        // The run needs a whole record and a half-read one is worse than none, so start over, but keep
        // the unreadable entry where a developer can still recover it.
        loadOutcome = LoadOutcome::Unreadable;
        StartNewGame();
        // Returning before KeepStoredSaveAside leaves the store exactly as it was found, without
        // even a copy added.
        if (preventSaving) {
            Log::Error(
                "Save entry could not be read; saving is off, so it stays untouched and this run starts "
                "from a new game");
            return;
        }
        // The copy has to be made before Save() below, which replaces the entry under saveKey with
        // the new game.
        keptAsideKey = KeepStoredSaveAside();
        if (keptAsideKey.empty())
            Log::Error("Save entry is empty; starting a new game");
        else
            Log::Error("Save entry could not be read; kept it under \"" + keptAsideKey +
                       "\" and started a new game");
        Save();
        return;
    }
    state = std::move(*loaded);
    loadOutcome = LoadOutcome::Loaded;
    // With preventSaving set no write can replace the stored text, so no copy is made and the
    // outcome stays Loaded, even though parts were skipped.
    if (skippedParts > 0 && !preventSaving) {
        // The first write would replace what the reader skipped; the copy goes out with that write.
        loadOutcome = LoadOutcome::LoadedWithSkippedParts;
        keptAsideKey = KeepStoredSaveAside();
        Log::Warning("Save entry loaded with " + std::to_string(skippedParts) +
                     " unreadable parts skipped; the stored text is kept under \"" + keptAsideKey + "\"");
    }

    // This changes the record in memory only; the converted levels reach the store with the next
    // Save().
    if (!state.upgradeTypeUpgradeLevelEntries.empty()) ConvertOlderUpgradeLevels(state);

    // A record with no unlocked items gets the default item, and its whole selection list is
    // replaced, so selections in other categories are dropped too.
    if (!state.unlockedShopItemIds || state.unlockedShopItemIds->empty()) {
        state.unlockedShopItemIds = std::vector<std::string>{defaultShopItemID};
        state.lastSelectedItems =
            std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, defaultShopItemID}};
    }
    // From here on a loaded record has both shop lists. The new-game paths return earlier, so the
    // shop methods still test the optionals themselves.
    if (!state.lastSelectedItems) state.lastSelectedItems.emplace();
}

std::string SaveManager::KeepStoredSaveAside() {
    // Load has already checked that a store is set; any other caller must do the same before this
    // dereference.
    KeyValueStore& store = *KeyValueStore::Current();
    // An empty text holds nothing to recover; the empty key returned tells Load that no copy was
    // made.
    if (store.KindOf(saveKey) == KeyValueStore::Kind::String && store.GetString(saveKey).empty()) return {};
    std::string key = unreadableSaveKey;
    // Looks for a free key: if the base key and its \"_2\" form hold other saves, the copy goes to
    // \"_3\". Finding an equal value ends the search, so restarting with the same bad entry does
    // not pile up copies.
    for (int suffix = 2; store.HasKey(key); ++suffix) {
        if (store.SameValue(key, saveKey)) return key;  // kept by an earlier run already
        key = std::string(unreadableSaveKey) + "_" + std::to_string(suffix);
    }
    store.CopyKey(saveKey, key);
    return key;
}

bool SaveManager::Save() {
    // This refusal is silent and leaves unsavedReason as it was, so a false result does not always
    // come with a new reason.
    if (preventSaving) return false;
    KeyValueStore* store = KeyValueStore::Current();
    if (!store) {
        Log::Error("SaveManager on '" + name() + "': no key-value store is set; the save was not written");
        unsavedReason = "no key-value store is set";
        return false;
    }
    // Load undoes these steps in reverse order, Decrypt before Deserialize; a change to one side
    // needs the matching change on the other.
    store->SetString(saveKey, Helper::Encrypt(Helper::Serialize(state)));
    return WriteFinished(store->Save());
}

// Shared by Save and ResetSave, so a completed reset also counts in completedWrites. A failure
// keeps its reason until a later write succeeds.
bool SaveManager::WriteFinished(const KeyValueStore::SaveResult& result) {
    if (!result) {
        unsavedReason = result.error;
        Log::Error("Save not written: " + result.error +
                   "; the progress stays in memory and the next save tries again");
        return false;
    }
    unsavedReason.clear();
    ++completedWrites;
    return true;
}

void SaveManager::ResetSave() {
    KeyValueStore* store = KeyValueStore::Current();
    if (!store) return;
    // Only the stored entry goes. The record in memory and copies kept aside remain, so a later
    // Save() writes the current progress under the key again.
    store->DeleteKey(saveKey);
    WriteFinished(store->Save());
}

void SaveManager::SavePreCreatedData() {
    // Tested before the record is touched, so with saving off the pre-created data is not put into
    // memory either.
    if (preventSaving) return;
    state.LoadPreCreatedSaveState();
    Save();
}

void SaveManager::RaiseSaveDataWrite() {
    // Announces that a part is now in the record. SaveController counts these reports during its
    // cycle and writes the store once after all savers have answered.
    EventManager::Get<SaveDataWrite>().Execute();
}

int SaveManager::IncreaseLevelCounter() {
    state.levelCounter = Utility::SaturatingAdd(state.levelCounter, 1);
    return state.levelCounter;
}

void SaveManager::AddLevelsToNewOrOrderChangedLevels(const std::vector<int>& levelIDs) {
    // Ids already queued keep their place: adding 5 and 7 to a queue of 3, 5 gives 3, 5, 7.
    for (int levelID : levelIDs) AppendOnce(state.newOrOrderChangedLevels, levelID);
}

void SaveManager::RemoveLevelFromNewOrOrderChangedLevels(int levelID) {
    auto& queue = state.newOrOrderChangedLevels;
    if (auto it = std::find(queue.begin(), queue.end(), levelID); it != queue.end()) queue.erase(it);
}

void SaveManager::SetNewLevelOrder(const std::vector<LevelOrderIndex>& levelOrder) {
    state.levelOrder = levelOrder;
}

bool SaveManager::IsLevelCompleted(int levelID) const {
    return Contains(state.completedLevels, levelID);
}

void SaveManager::AddLevelToCompletedLevels(int levelID) {
    AppendOnce(state.completedLevels, levelID);
}

int SaveManager::IncreaseCurrentCurrencyAmount(int amount) {
    state.currentCurrencyAmount = Utility::SaturatingAdd(state.currentCurrencyAmount, amount);
    return state.currentCurrencyAmount;
}

int SaveManager::DecreaseCurrentCurrencyAmount(int amount) {
    // Taking more than is there gives 0 and no sign of failure: 30 less 50 leaves 0. A caller that
    // must refuse a purchase has to compare the amounts first.
    state.currentCurrencyAmount = SaturatingSubtractClampedAtZero(state.currentCurrencyAmount, amount);
    return state.currentCurrencyAmount;
}

int SaveManager::AddCollectedJunk(JunkID junkID) {
    // The list works as a stack that allows repeats: each piece is its own entry, and the latest
    // one is the first to be read or removed.
    state.playerCollectedJunkIds.push_back(junkID);
    return GetCurrentJunkAmount();
}

JunkID SaveManager::GetLastCollectedJunkID() const {
    return state.playerCollectedJunkIds.empty() ? JunkID::None : state.playerCollectedJunkIds.back();
}

int SaveManager::RemoveLastCollectedJunk() {
    // pop_back on an empty vector is undefined, so the empty case answers 0 without touching the
    // list.
    if (state.playerCollectedJunkIds.empty()) return 0;
    state.playerCollectedJunkIds.pop_back();
    return GetCurrentJunkAmount();
}

int SaveManager::IncreaseCollectedGateKeyAmount() {
    state.currentGateKeyAmount = Utility::SaturatingAdd(state.currentGateKeyAmount, 1);
    return state.currentGateKeyAmount;
}

int SaveManager::DecreaseGateKeyAmount(int amount) {
    state.currentGateKeyAmount = SaturatingSubtractClampedAtZero(state.currentGateKeyAmount, amount);
    return state.currentGateKeyAmount;
}

int SaveManager::IncreaseTutorialGateKeyAmount() {
    state.tutorialGateKeyAmount = Utility::SaturatingAdd(state.tutorialGateKeyAmount, 1);
    return state.tutorialGateKeyAmount;
}

void SaveManager::SavePlayerStackData(std::vector<CollectableItemData> items) {
    // The new list replaces the old one entirely, so the caller must pass the full stack, not just
    // the changes.
    state.playerStackData = std::move(items);
    Log::Info("Player Stack Saved");
    RaiseSaveDataWrite();
}

void SaveManager::SaveWorkerStackData(const std::string& workerID, std::vector<CollectableItemData> items) {
    auto& entries = state.workerIDStackDataEntries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const WorkerIDStackDataEntry& entry) { return entry.workerID == workerID; });
    // Each worker keeps one entry: a known id has its items replaced, an unknown one is appended.
    if (it != entries.end()) {
        it->collectableItemDatas = std::move(items);
    } else {
        entries.emplace_back(workerID, std::move(items));
    }
    Log::Info("Worker Stack Saved");
    RaiseSaveDataWrite();
}

void SaveManager::SavePowerUps(std::vector<PowerUpSaveData> powerUps) {
    state.powerUpSaveData = std::move(powerUps);
    Log::Info("Power Ups Saved");
    RaiseSaveDataWrite();
}

void SaveManager::SaveLevelObjects(int levelID, LevelSaveData data) {
    // There is room for one level only: saving level 4 after level 3 discards the objects of level
    // 3.
    state.levelObjectsSaveData = LevelIDSaveDataEntry(levelID, std::move(data));
    Log::Info("LEVEL SAVED!");
    RaiseSaveDataWrite();
}

void SaveManager::SaveTownObjects(std::vector<ObjectSaveData> objects) {
    state.townObjectsSaveData = std::move(objects);
    Log::Info("TOWN SAVED!");
    RaiseSaveDataWrite();
}

void SaveManager::IncreaseTimeSinceFirstPlay(float seconds) {
    // The argument is added to the total, so callers pass the time since their previous call, not
    // the time since the start.
    state.timeSinceFirstPlay += seconds;
    Log::Info("Save Increase Time");
    RaiseSaveDataWrite();
}

std::optional<std::vector<PowerUpSaveData>> SaveManager::GetSavedPowerUps() const {
    // Never having saved power-ups and having saved an empty list look the same to the caller.
    if (state.powerUpSaveData.empty()) return std::nullopt;
    return state.powerUpSaveData;
}

std::shared_ptr<BuildingSaveData> SaveManager::GetBuildingSaveDataByBuildingID(BuildingID buildingID,
                                                                               int subID) const {
    for (const auto& data : state.buildingSaveDatas) {
        // A negative subID accepts any sub id, and the first match in list order wins; 0 or more
        // must match exactly. The caller shares the returned record, so changes made through it
        // also change the state.
        if (data && data->BuildingID == buildingID && (subID < 0 || data->BuildingSubID == subID))
            return data;
    }
    return nullptr;
}

void SaveManager::AddBuildingSaveData(std::shared_ptr<BuildingSaveData> data) {
    if (!data) {
        Log::Error("SaveManager::AddBuildingSaveData was given no record; nothing saved");
        return;
    }
    Log::Info("Building Saved => " + ToString(data->BuildingID));
    for (auto& existing : state.buildingSaveDatas) {
        // Both ids must match here, with no wildcard as in the getter. The pointer is swapped, so
        // anyone still holding the old record is no longer looking at saved data.
        if (existing && existing->BuildingID == data->BuildingID &&
            existing->BuildingSubID == data->BuildingSubID) {
            existing = std::move(data);
            return;
        }
    }
    state.buildingSaveDatas.push_back(std::move(data));
}

int SaveManager::IncreaseUpgradeLevelByUpgradeType(UpgradeType upgradeType, int amount,
                                                   const UpgradeTarget& target) {
    // A target with no saved level counts as level 1, as in GetUpgradeLevelByUpgradeType, so a
    // first increase by 2 gives 3.
    const int firstLevel = Utility::SaturatingAdd(1, amount);
    UpgradeTypeUpgradeDataEntry* entry = FindUpgradeEntry(state, upgradeType);
    if (!entry) {
        state.upgradeTypeUpgradeDataEntries.emplace_back(
            upgradeType,
            std::vector<UpgradeTargetIDUpgradeInfoEntry>{{target.UpgradeTargetID(), firstLevel}});
        return firstLevel;
    }
    if (UpgradeTargetIDUpgradeInfoEntry* info = FindOrAdoptInfo(*entry, target)) {
        info->upgradeLevel = Utility::SaturatingAdd(info->upgradeLevel, amount);
        return info->upgradeLevel;
    }
    entry->upgradeInfos.emplace_back(target.UpgradeTargetID(), firstLevel);
    return firstLevel;
}

// Not const, because asking for a day-zero target's level may write its id into an entry that had
// none. It never adds an entry.
int SaveManager::GetUpgradeLevelByUpgradeType(UpgradeType upgradeType, const UpgradeTarget& target) {
    UpgradeTypeUpgradeDataEntry* entry = FindUpgradeEntry(state, upgradeType);
    if (!entry) return 1;
    if (UpgradeTargetIDUpgradeInfoEntry* info = FindOrAdoptInfo(*entry, target)) return info->upgradeLevel;
    return 1;
}

void SaveManager::AddTreasureIDToCollectedTreasures(TreasureID treasureID) {
    auto& skipped = state.skippedTreasures;
    // A treasure collected after being skipped leaves the skipped list, so
    // GetRandomSkippedTreasureID no longer offers it.
    if (auto it = std::find(skipped.begin(), skipped.end(), treasureID); it != skipped.end())
        skipped.erase(it);
    state.collectedTreasures.push_back(treasureID);
}

bool SaveManager::IsTreasureCollected(TreasureID treasureID) const {
    return Contains(state.collectedTreasures, treasureID);
}

void SaveManager::AddTreasureIDToSkippedTreasures(TreasureID treasureID) {
    AppendOnce(state.skippedTreasures, treasureID);
}

TreasureID SaveManager::GetRandomSkippedTreasureID() const {
    // None stands for an empty list, which has no element to index.
    if (state.skippedTreasures.empty()) return TreasureID::None;
    return state.skippedTreasures[Random::Range(0, static_cast<int>(state.skippedTreasures.size()))];
}

void SaveManager::CompleteTutorial(TutorialID tutorialID) {
    AppendOnce(state.completedTutorials, tutorialID);
}

bool SaveManager::IsTutorialCompleted(TutorialID tutorialID) const {
    return Contains(state.completedTutorials, tutorialID);
}

void SaveManager::AddBuildingIDToRevealedBuildings(BuildingID buildingID) {
    AppendOnce(state.revealedBuildings, buildingID);
}

bool SaveManager::IsBuildingRevealed(BuildingID buildingID) const {
    return Contains(state.revealedBuildings, buildingID);
}

void SaveManager::AddFirstTimeEventSentID(FirstTimeEventID eventID) {
    // Appends without a search, so a repeated call lists the id twice; IsFirstTimeEventSent
    // answers the same either way.
    state.sentFirstTimeEventIDs.push_back(eventID);
}

bool SaveManager::IsFirstTimeEventSent(FirstTimeEventID eventID) const {
    return Contains(state.sentFirstTimeEventIDs, eventID);
}

void SaveManager::AddActivatedPowerUpID(PowerUpID powerUpID) {
    AppendOnce(state.activatedPowerUpIds, powerUpID);
}

bool SaveManager::IsPowerUpActivated(PowerUpID powerUpID) const {
    return Contains(state.activatedPowerUpIds, powerUpID);
}

std::optional<std::string> SaveManager::GetLastSelectedItemID(ShopItemCategory category) const {
    if (!state.lastSelectedItems) return std::nullopt;
    for (const ItemCategoryItemIDEntry& entry : *state.lastSelectedItems)
        if (entry.ShopItemCategory == category) return entry.ShopItemID;
    return std::nullopt;
}

void SaveManager::SetLastSelectedItemID(std::string_view itemID, ShopItemCategory category) {
    // An empty id is ignored, so a selection can be replaced here but not cleared. Whether the
    // item is unlocked is left to the caller.
    if (itemID.empty()) return;
    if (!state.lastSelectedItems) state.lastSelectedItems.emplace();
    auto& entries = *state.lastSelectedItems;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ItemCategoryItemIDEntry& entry) {
        return entry.ShopItemCategory == category;
    });
    if (it != entries.end()) {
        it->ShopItemID = std::string(itemID);
    } else {
        entries.emplace_back(category, std::string(itemID));
    }
    Save();
}

void SaveManager::UnlockShopItem(std::string_view itemID) {
    if (!state.unlockedShopItemIds) state.unlockedShopItemIds.emplace();
    auto& unlocked = *state.unlockedShopItemIds;
    // An item already unlocked returns before Save(), so repeated calls cost no store write.
    if (std::find(unlocked.begin(), unlocked.end(), itemID) != unlocked.end()) return;
    unlocked.emplace_back(itemID);
    Save();
}

void SaveManager::IncreaseSkinOfferShownAmount() {
    // Changes memory only; the new count is stored with the next Save().
    state.skinSpecialOfferShownAmount = Utility::SaturatingAdd(state.skinSpecialOfferShownAmount, 1);
}
