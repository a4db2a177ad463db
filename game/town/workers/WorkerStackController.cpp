/*
 * Ties a worker's carried stack to the upgrades, the saved state and the level's dirt count. Start
 * sets the capacity, rebuilds the saved items, marks the stack loaded and only then listens for
 * added items. That order separates restored items from newly collected ones, and the loaded flag
 * tells the save handler whether the live stack or the stored entry is the one to write.
 */
#include "game/town/workers/WorkerStackController.h"

#include <string>
#include <vector>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/town/workers/Worker.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// Returns the first entry with this id, or null. The pointer leads into the saved state's own
// list, so use it before that list changes.
const WorkerIDStackDataEntry* SavedEntry(const SaveManager& save, const std::string& workerID) {
    for (const WorkerIDStackDataEntry& entry : save.state.workerIDStackDataEntries)
        if (entry.workerID == workerID) return &entry;
    return nullptr;
}

}  // namespace

void WorkerStackController::Awake() {
    collectableStack = gameObject().GetComponentInChildren<::CollectableStack>(true);
    upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    worker = gameObject().GetComponent<Worker>();
    if (!collectableStack)
        Log::Error("WorkerStackController of '" + gameObject().name +
                   "': no CollectableStack among its children; the worker carries nothing");
    if (SaveController::Instance) {
        SaveController::Instance->IncreaseSaveRequestNumber();
        // Remembers that the count was really raised. If no SaveController existed at this point,
        // OnDestroy must not lower a count this worker never joined.
        countedIn = true;
    }
}

void WorkerStackController::OnDestroy() {
    if (countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    countedIn = false;
}

void WorkerStackController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &WorkerStackController::OnUpgradeApplied);
    EventManager::Get<::Save>().AddListener(this, &WorkerStackController::SaveWorkerStack);
    // Only once loaded: the rebuilt items are no dirt dug in this level.
    if (loaded && collectableStack && !subscribedStack) {
        // Remembers the stack that was subscribed to, so OnDisable removes the handler from that
        // same one. While it is set, neither OnEnable nor Start subscribes again, which keeps a
        // dirt item from counting twice.
        subscribedStack = collectableStack;
        subscribedStack->ItemAdded.Add(Delegate<void(CollectableItem&)>(this, &WorkerStackController::OnItemAdded));
    }
}

void WorkerStackController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &WorkerStackController::OnUpgradeApplied);
    EventManager::Get<::Save>().RemoveListener(this, &WorkerStackController::SaveWorkerStack);
    if (::CollectableStack* stack = subscribedStack.Get())
        stack->ItemAdded.RemoveLast(Delegate<void(CollectableItem&)>(this, &WorkerStackController::OnItemAdded));
    // Cleared so that the next OnEnable subscribes again.
    subscribedStack = nullptr;
}

void WorkerStackController::Start() {
    CalculateStackCapacityWithUpgrade();
    LoadSavedStack();
    // Set only after the rebuild: a Save arriving in the middle of it would otherwise store a
    // half-filled stack over the full entry.
    loaded = true;
    // The first OnEnable runs before loading and skips this subscription, so it is made here;
    // after a later disable and enable, OnEnable makes it.
    if (collectableStack && !subscribedStack) {
        subscribedStack = collectableStack;
        subscribedStack->ItemAdded.Add(Delegate<void(CollectableItem&)>(this, &WorkerStackController::OnItemAdded));
    }
}

void WorkerStackController::CalculateStackCapacityWithUpgrade() {
    ::CollectableStack* stack = collectableStack.Get();
    if (!stack) return;
    if (!GameDataManager::Instance || !upgradeTarget) {
        Log::Warning("WorkerStackController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the stack capacity stays " +
                     std::to_string(stack->StackCapacity()));
        return;
    }
    const WorkerData& data = GameDataManager::Instance->WorkerData();
    // The upgrade value is computed as a float and the cast cuts the fraction: 7.9 gives room for
    // 7 items.
    stack->SetStackCapacity(static_cast<int>(Utility::GetUpgradedValue(
        UpgradeType::WorkerStackCapacity, static_cast<float>(data.baseStackCapacity),
        static_cast<float>(data.maxStackCapacity), *upgradeTarget, true)));
}

void WorkerStackController::LoadSavedStack() {
    ::CollectableStack* stack = collectableStack.Get();
    const SaveManager* save = SaveManager::Instance.Get();
    // The id is looked up here, at Start, so whoever creates the worker must have set it by then,
    // as WorkerManager does right after instantiating.
    const WorkerIDStackDataEntry* entry = save && worker ? SavedEntry(*save, worker->WorkerID()) : nullptr;
    // With nothing to restore, only the capacity indicator is refreshed.
    if (!stack || !entry || entry->collectableItemDatas.empty()) {
        UpdateIndicators(false);
        return;
    }
    // A copy: the rebuild's own notifications may reach code that saves meanwhile.
    CollectableItemsCreator().CreateItems(std::vector<CollectableItemData>(entry->collectableItemDatas), *stack);
    UpdateIndicators(true);
}

void WorkerStackController::SaveWorkerStack() {
    SaveManager* save = SaveManager::Instance.Get();
    // Without a SaveManager this returns before SaveWorkerStackData, so neither the entry nor this
    // worker's report is made.
    if (!save) {
        Log::Error("WorkerStackController of '" + gameObject().name + "': no SaveManager; the stack was not saved");
        return;
    }
    const std::string id = worker ? worker->WorkerID() : std::string();
    const ::CollectableStack* stack = collectableStack.Get();
    if (loaded && stack) {
        save->SaveWorkerStackData(id, stack->GetCollectableItemData());
        return;
    }
    // Not rebuilt yet (or nothing to carry it): still one report, and the saved entry stays as it was.
    const WorkerIDStackDataEntry* entry = SavedEntry(*save, id);
    // The conditional produces a copy of the items, so the call is not handed a reference into the
    // very list it writes to. With no earlier entry an empty list is reported.
    save->SaveWorkerStackData(id, entry ? entry->collectableItemDatas : std::vector<CollectableItemData>{});
}

void WorkerStackController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType != UpgradeType::WorkerStackCapacity) return;
    CalculateStackCapacityWithUpgrade();
    // A new capacity can change whether the stack counts as full, so the max indicator is
    // refreshed along with the capacity one.
    UpdateIndicators(true);
}

void WorkerStackController::OnItemAdded(CollectableItem& item) {
    // Other item types are stacked and saved as well, but only dirt raises the level's count; with
    // no current level nothing is counted.
    if (item.CollectableItemData().itemType != CollectableItemType::Dirt) return;
    const LevelManager* levels = LevelManager::Instance.Get();
    if (DigForTreasureLevel* level = levels ? levels->CurrentLevel() : nullptr) level->IncreaseCollectedDirtAmount();
}

void WorkerStackController::UpdateIndicators(bool both) {
    if (CollectableStackCapacityIndicator* indicator = collectableStackIndicator.Get()) indicator->UpdateIndicator();
    // False comes from a start without saved items; a restored stack or a capacity upgrade passes
    // true.
    if (!both) return;
    if (CollectableStackMaxIndicator* indicator = collectableStackMaxIndicator.Get()) indicator->UpdateIndicator();
}
