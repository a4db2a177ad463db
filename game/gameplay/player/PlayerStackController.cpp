/*
 * Ties the carried stack to the save, the capacity upgrade, the worn skin and the level's dirt
 * count. Start fixes the capacity, rebuilds the saved items and only then attaches the item
 * handlers, while the amount handler is attached from the first enabling on. _subscribedStack
 * remembers where handlers were added, and two flags keep attaching and save counting balanced
 * across disabling and destruction.
 */
#include "game/gameplay/player/PlayerStackController.h"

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
#include "game/gameplay/player/CharacterSkin.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/services/haptics/GameVibrationManager.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

void LightImpact() {
    if (GameVibrationManager::Instance) GameVibrationManager::Instance->Vibrate(HapticTypes::LightImpact);
}

}  // namespace

void PlayerStackController::Awake() {
    _collectableStack = gameObject().GetComponentInChildren<::CollectableStack>(true);
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    if (!_collectableStack)
        Log::Error("PlayerStackController of '" + gameObject().name +
                   "': no CollectableStack among its children; the player carries nothing");
}

void PlayerStackController::Start() {
    // Capacity comes before the rebuild, so an amount change raised while items are recreated is
    // judged against the upgraded capacity and not the one the stack began with.
    CalculateStackCapacityWithUpgrade();
    LoadSavedStack();
    // After the rebuild, so rebuilt items neither vibrate nor count as dirt dug in this level.
    AttachItemHandlers();
    // Tells later OnEnable calls to attach the item handlers themselves; the first OnEnable runs
    // before Start and must leave them off.
    _started = true;
    if (SaveController::Instance) {
        SaveController::Instance->IncreaseSaveRequestNumber();
        // Remembers that this object really was counted, so OnDestroy takes back only what was
        // added here. An object destroyed before Start, or started without a SaveController,
        // subtracts nothing.
        _countedIn = true;
    } else {
        Log::Warning("PlayerStackController of '" + gameObject().name +
                     "': no SaveController; not counted as a saver");
    }
}

void PlayerStackController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &PlayerStackController::OnUpgradeApplied);
    EventManager::Get<PlayerSkinChanged>().AddListener(this, &PlayerStackController::OnPlayerSkinChanged);
    EventManager::Get<::Save>().AddListener(this, &PlayerStackController::SavePlayerStack);
    if (::CollectableStack* stack = _collectableStack.Get()) {
        stack->StackAmountChanged.Add(
            Delegate<void(int)>(this, &PlayerStackController::OnStackAmountChanged));
        // The handlers are later removed from this stack, whatever _collectableStack refers to by
        // then.
        _subscribedStack = stack;
    }
    // Re-enabled after start: without this the stack would go on silently, uncounted.
    if (_started) AttachItemHandlers();
}

void PlayerStackController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &PlayerStackController::OnUpgradeApplied);
    EventManager::Get<PlayerSkinChanged>().RemoveListener(this, &PlayerStackController::OnPlayerSkinChanged);
    EventManager::Get<::Save>().RemoveListener(this, &PlayerStackController::SavePlayerStack);
    // Has to run before _subscribedStack is cleared below, since the detaching finds its stack
    // through that reference.
    DetachItemHandlers();
    if (::CollectableStack* stack = _subscribedStack.Get()) {
        stack->StackAmountChanged.RemoveLast(
            Delegate<void(int)>(this, &PlayerStackController::OnStackAmountChanged));
    }
    _subscribedStack = nullptr;
}

void PlayerStackController::OnDestroy() {
    if (_countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    _countedIn = false;
}

void PlayerStackController::AttachItemHandlers() {
    ::CollectableStack* stack = _subscribedStack.Get();
    // The flag makes a repeated call harmless. Attached twice, the handlers would vibrate twice
    // and count each dirt item twice.
    if (!stack || _itemHandlersAttached) return;
    stack->ItemAdded.Add(Delegate<void(CollectableItem&)>(this, &PlayerStackController::OnItemAddedToStack));
    stack->ItemRemoved.Add(Delegate<void()>(this, &PlayerStackController::OnItemRemovedFromStack));
    _itemHandlersAttached = true;
}

void PlayerStackController::DetachItemHandlers() {
    if (!_itemHandlersAttached) return;
    // Cleared even when the stack is already gone, so the state is right for the next attach.
    _itemHandlersAttached = false;
    ::CollectableStack* stack = _subscribedStack.Get();
    if (!stack) return;
    stack->ItemAdded.RemoveLast(
        Delegate<void(CollectableItem&)>(this, &PlayerStackController::OnItemAddedToStack));
    stack->ItemRemoved.RemoveLast(Delegate<void()>(this, &PlayerStackController::OnItemRemovedFromStack));
}

void PlayerStackController::CalculateStackCapacityWithUpgrade() {
    ::CollectableStack* stack = _collectableStack.Get();
    if (!stack) return;
    // Both the tuning data and the upgrade target are needed for the calculation; lacking either,
    // the capacity is left untouched.
    if (!GameDataManager::Instance || !_upgradeTarget) {
        Log::Warning("PlayerStackController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the stack capacity stays " +
                     std::to_string(stack->StackCapacity()));
        return;
    }
    const PlayerData& data = GameDataManager::Instance->PlayerData();
    // The helper works in floats and the cast drops the fraction: a result of 12.9 gives room for
    // 12 items.
    stack->SetStackCapacity(static_cast<int>(Utility::GetUpgradedValue(
        UpgradeType::PlayerStackCapacity, static_cast<float>(data.baseStackCapacity),
        static_cast<float>(data.maxStackCapacity), *_upgradeTarget, true)));
}

void PlayerStackController::LoadSavedStack() {
    ::CollectableStack* stack = _collectableStack.Get();
    if (stack && SaveManager::Instance) {
        const std::vector<CollectableItemData>& saved = SaveManager::Instance->state.playerStackData;
        // A copy: the rebuild's own notifications may reach code that saves meanwhile.
        if (!saved.empty())
            CollectableItemsCreator().CreateItems(std::vector<CollectableItemData>(saved), *stack);
    }
    // Runs even when nothing was saved, so the indicator shows the capacity just calculated.
    UpdateIndicator();
}

void PlayerStackController::UpdateIndicator() {
    if (CollectableStackCapacityIndicator* indicator = collectableStackIndicator.Get())
        indicator->UpdateIndicator();
}

void PlayerStackController::OnUpgradeApplied(const Upgrade& upgrade) {
    // The event is raised for other upgrade types too; without this test each of them would
    // recalculate the capacity.
    if (upgrade.upgradeType != UpgradeType::PlayerStackCapacity) return;
    CalculateStackCapacityWithUpgrade();
    UpdateIndicator();
}

void PlayerStackController::OnPlayerSkinChanged(CharacterSkin& skin) {
    ::CollectableStack* stack = _collectableStack.Get();
    if (!stack) return;
    Transform* point = skin.CollectableStackPoint();
    if (!point) {
        Log::Warning("PlayerStackController of '" + gameObject().name + "': skin '" + skin.gameObject().name +
                     "' has no collectableStackPoint; the stack stays where it hangs");
        return;
    }
    // The move has to happen inside this event: PlayerSkinController destroys the old model right
    // after it, and a stack still hanging there would go with it.
    stack->transform().SetParent(point, false);
}

void PlayerStackController::SavePlayerStack() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        Log::Error("PlayerStackController: no SaveManager; the player's stack was not saved");
        return;
    }
    if (::CollectableStack* stack = _collectableStack.Get()) {
        save->SavePlayerStackData(stack->GetCollectableItemData());
    } else {
        // Still one report for the cycle, and the saved stack is kept rather than wiped.
        save->SavePlayerStackData(save->state.playerStackData);
    }
}

// The passed count is ignored and the stack itself is asked for room. As long as it has none, a
// further change raises PlayerStackCapacityReached again, so listeners must cope with repeats.
void PlayerStackController::OnStackAmountChanged(int) {
    const ::CollectableStack* stack = _collectableStack.Get();
    if (!stack || stack->HasCapacity()) return;
    EventManager::Get<PlayerStackCapacityReached>().Execute();
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::PlayerStackReachedMaxCapacity);
}

void PlayerStackController::OnItemAddedToStack(CollectableItem& item) {
    LightImpact();
    // Other item types only vibrate; dirt alone goes on to the level's count.
    if (item.CollectableItemData().itemType != CollectableItemType::Dirt) return;
    const LevelManager* levels = LevelManager::Instance.Get();
    // Without a LevelManager or a current level the dirt is carried but counted nowhere.
    if (DigForTreasureLevel* level = levels ? levels->CurrentLevel() : nullptr)
        level->IncreaseCollectedDirtAmount();
}

// Removal only vibrates. The level's collected dirt is not lowered, so it counts what was picked
// up and not what is still carried.
void PlayerStackController::OnItemRemovedFromStack() {
    LightImpact();
}
