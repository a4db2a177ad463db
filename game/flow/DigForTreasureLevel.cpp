/*
 * Restores one dig-site level from the save and writes it back. OnEnable starts listening for Save
 * before Start has read the stored entry, so a Save can arrive in between; the loaded flag tells
 * SaveLevel which case it is in. During play the counters and id lists live in levelSaveData,
 * which the small methods change in memory only. They reach the store when SaveLevel hands over a
 * copy of them together with the scope's object records.
 */
#include "game/flow/DigForTreasureLevel.h"

#include <algorithm>
#include <limits>

#include "game/flow/LevelIDSaveDataEntry.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/ground/DigArea.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void DigForTreasureLevel::Awake() {
    // The leading :: is needed: inside this class the plain name means the accessor function, not
    // the type.
    saveStateController = GetComponent<::SaveStateController>();
    if (!saveStateController) {
        Log::Warning("DigForTreasureLevel on '" + name() +
                     "': no SaveStateController on the level's object; added an empty one, so nothing in "
                     "the level is saved until the content has one");
        saveStateController = &gameObject().AddComponent<::SaveStateController>();
    }
    // Both lists are filled once. Objects added below the level later are not in them, and a
    // destroyed one leaves an empty Ref that readers must test for.
    for (DigArea* area : gameObject().GetComponentsInChildren<DigArea>(true)) digAreas.emplace_back(area);
    for (Treasure* treasure : gameObject().GetComponentsInChildren<Treasure>(true))
        treasuresInLevel.emplace_back(treasure);
}

void DigForTreasureLevel::OnEnable() {
    EventManager::Get<::Save>().AddListener(this, &DigForTreasureLevel::SaveLevel);
}

void DigForTreasureLevel::OnDisable() {
    EventManager::Get<::Save>().RemoveListener(this, &DigForTreasureLevel::SaveLevel);
}

void DigForTreasureLevel::Start() {
    // Both branches load the scope, the fresh one with no records, and both replace levelSaveData
    // whole, so counters raised before Start do not survive it.
    if (const LevelIDSaveDataEntry* entry = OwnStoredEntry()) {
        saveStateController->LoadData(entry->levelSavableObjects);
        levelSaveData = FromEntry(*entry);
    } else {
        saveStateController->LoadData({});
        levelSaveData = ::LevelSaveData{};
    }
    // Set before the controller check, so a level without a SaveController still counts as loaded
    // and a later SaveLevel writes its real state.
    loaded = true;

    if (!SaveController::Instance) {
        Log::Warning("DigForTreasureLevel on '" + name() +
                     "': no SaveController; the level is not counted as a saver");
        return;
    }
    SaveController::Instance->IncreaseSaveRequestNumber();
    countedIn = true;
}

void DigForTreasureLevel::OnDestroy() {
    // A level destroyed before Start, or started without a controller, never raised the number and
    // so must not lower it. The Instance test covers a controller that went away first.
    if (countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    countedIn = false;
}

// Returns a pointer into the SaveManager's own entry, not a copy, so use it before anything is
// saved again. With id 4 stored, level 4 gets the entry and level 5 gets null.
const LevelIDSaveDataEntry* DigForTreasureLevel::OwnStoredEntry() const {
    if (!SaveManager::Instance) return nullptr;
    const LevelIDSaveDataEntry& entry = SaveManager::Instance->GetLevelSaveData();
    return entry.levelID == levelID ? &entry : nullptr;
}

// Leaves the object records out: Start passes them straight to the scope, and SaveLevel adds them
// itself.
LevelSaveData DigForTreasureLevel::FromEntry(const LevelIDSaveDataEntry& entry) {
    ::LevelSaveData data;
    data.CollectedDirtAmountInLevel = entry.collectedDirtAmount;
    data.CollectedMoneyAmountInLevel = entry.collectedMoneyAmount;
    data.IsMoneyPileCollected = entry.isMoneyPileCollected;
    data.DigPowerUpOfferedAreaIds = entry.digPowerUpOfferedAreaIds.value_or(std::vector<int>{});
    data.WorkerOfferedAreas = entry.workerOfferedAreas.value_or(std::vector<int>{});
    data.UsedDynamiteIds = entry.usedDynamiteIds.value_or(std::vector<int>{});
    return data;
}

void DigForTreasureLevel::SaveLevel() {
    if (!SaveManager::Instance) {
        Log::Error("DigForTreasureLevel on '" + name() + "': no SaveManager; the level was not saved");
        return;
    }
    SaveManager& saveManager = *SaveManager::Instance;

    if (!loaded) {
        // The scope has not read its records yet: saving it now would replace the stored level with its
        // authored state. Keep the stored entry when it is ours; a level of another id starts fresh anyway.
        const LevelIDSaveDataEntry* entry = OwnStoredEntry();
        ::LevelSaveData data = entry ? FromEntry(*entry) : ::LevelSaveData{};
        // Without this line an early save would keep the counters but drop every stored object
        // record.
        if (entry) data.LevelSavableObjectsData = entry->levelSavableObjects;
        saveManager.SaveLevelObjects(levelID, std::move(data));
        return;
    }

    // The scope has to gather its records before ObjectSaveData is read below, or the list would
    // not show the present state.
    saveStateController->SaveData();
    ::LevelSaveData data = levelSaveData;
    data.LevelSavableObjectsData = saveStateController->ObjectSaveData();
    saveManager.SaveLevelObjects(levelID, std::move(data));
}

void DigForTreasureLevel::IncreaseCollectedDirtAmount() {
    int& amount = levelSaveData.CollectedDirtAmountInLevel;
    if (amount < std::numeric_limits<int>::max()) ++amount;
}

void DigForTreasureLevel::IncreaseCollectedMoneyAmount(int amount) {
    // Adding in long long keeps the sum exact until it is clamped: 2147483600 + 100 gives
    // 2147483700, which is stored as 2147483647. A negative amount lowers the total.
    const long long sum = static_cast<long long>(levelSaveData.CollectedMoneyAmountInLevel) + amount;
    levelSaveData.CollectedMoneyAmountInLevel = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DigForTreasureLevel::SetDigPowerUpOffered(int digAreaID) {
    // An id added twice would not change what CanShowDigPowerUpOffer answers, only lengthen the
    // saved list.
    levelSaveData.DigPowerUpOfferedAreaIds.push_back(digAreaID);
}

bool DigForTreasureLevel::CanShowDigPowerUpOffer(int digAreaID) const {
    return !Contains(levelSaveData.DigPowerUpOfferedAreaIds, digAreaID);
}

void DigForTreasureLevel::WorkerOffered(int areaID) {
    levelSaveData.WorkerOfferedAreas.push_back(areaID);
}

void DigForTreasureLevel::SetUsedDynamiteID(int id) {
    if (!Contains(levelSaveData.UsedDynamiteIds, id)) levelSaveData.UsedDynamiteIds.push_back(id);
}

bool DigForTreasureLevel::IsDynamiteUsed(int id) const {
    return Contains(levelSaveData.UsedDynamiteIds, id);
}

// Has to run while the level still stands; LevelManager calls it before CreateLevel destroys the
// old one.
void DigForTreasureLevel::SaveSkippedTreasures() {
    if (!SaveManager::Instance) {
        Log::Error("DigForTreasureLevel on '" + name() + "': no SaveManager; skipped treasures not recorded");
        return;
    }
    SaveManager& saveManager = *SaveManager::Instance;
    for (const Ref<Treasure>& treasure : treasuresInLevel) {
        // A treasure sent to the museum this frame is still readable until the frame ends.
        if (!treasure || treasure->isMarkedForDestruction()) continue;
        const TreasureID id = treasure->TreasureID();
        // None gives no id to record, and a treasure already collected must not be listed as
        // skipped too.
        if (id == TreasureID::None || saveManager.IsTreasureCollected(id)) continue;
        saveManager.AddTreasureIDToSkippedTreasures(id);
    }
}
