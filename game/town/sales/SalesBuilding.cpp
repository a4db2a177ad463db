/*
 * Runs the sales point as a loop of three states: goods gather until the load is full, the truck
 * makes its trip and the goods are exchanged for money, then the player clears the money pile
 * before selling starts again. Set-up happens once, either when the load pass completes or from
 * Start or OnEnable when no load is to come. It applies upgrades, restores items, timer and truck
 * from the record, and enters the first state last. The save queries describe either the goods or
 * the money, including money still flying to the player.
 */
#include "game/town/sales/SalesBuilding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/MoneyStackCreator.h"
#include "game/town/sales/SalesBuildingData.h"
#include "game/town/sales/SalesBuildingSaveController.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "game/town/sales/SalesTruckTailgateController.h"
#include "game/town/sales/WaitingForMoneyCollection.h"
#include "game/town/sales/WaitingForSale.h"
#include "game/town/sales/WaitingForTruckToReturn.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/paths/PathCreator.h"

namespace {

// Up to this level counter every unit of a payout is its own money item; later the payout is split
// into denominations.
constexpr int lastLevelOfSingleNotes = 5;

const SalesBuildingData& Tuning() {
    // Stands in when there is no data manager, so callers always get a valid reference.
    static const SalesBuildingData builtIn;
    return GameDataManager::Instance ? GameDataManager::Instance->SalesBuildingData() : builtIn;
}

int LevelCounter() {
    return SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 1;
}

// Money must never be refused for want of room: the pile grows to hold what comes.
void MakeRoom(CollectableStack& pile, int items) {
    // For example, 8 items with 5 to come need 13 places: a capacity of 10 grows to 13, while one
    // of 20 stays. The capacity is never lowered here.
    const int needed = pile.ItemCount() + items;
    if (needed <= pile.StackCapacity()) return;
    Log::Info("Sales Building: money pile grows from " + std::to_string(pile.StackCapacity()) + " to " +
              std::to_string(needed) + " to hold the payout");
    pile.SetStackCapacity(needed);
}

}  // namespace

void SalesBuilding::Awake() {
    _salesBuildingStateController = gameObject().GetComponent<StateController>();
    _buildingSaveController = gameObject().GetComponent<SalesBuildingSaveController>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    _moneyStackCreator = gameObject().GetComponent<MoneyStackCreator>();
    if (salesTruckMovementController)
        _salesTruckTailgateController =
            salesTruckMovementController->gameObject().GetComponent<::SalesTruckTailgateController>();
    // Kept before any upgrade changes the limit, as the upgraded depth is counted from this value.
    if (salesStack)
        _initialStackDepthDimensionLimit = salesStack->GetDimensionLimit(VelkStack::StackDimension::Depth);
}

void SalesBuilding::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &SalesBuilding::OnUpgradeApplied);
    if (_buildingSaveController)
        _buildingSaveController->LoadCompleted.Add(Delegate<void()>(this, &SalesBuilding::OnLoadCompleted));
    // Hidden while its record arrived, or before it could: it restores itself from what was fetched now.
    if (_started && !_isSetUp && !(_buildingSaveController && _buildingSaveController->WillBeLoaded()))
        SetUpFromRecord();
}

void SalesBuilding::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &SalesBuilding::OnUpgradeApplied);
    if (_buildingSaveController)
        _buildingSaveController->LoadCompleted.RemoveLast(
            Delegate<void()>(this, &SalesBuilding::OnLoadCompleted));
}

void SalesBuilding::Start() {
    _started = true;
    // No load pass will reach a building created or first shown after the town's: it starts from defaults.
    if (!_isSetUp && !(_buildingSaveController && _buildingSaveController->WillBeLoaded())) SetUpFromRecord();
}

void SalesBuilding::RemoveGemFromAcceptableTypes() {
    std::erase(acceptedCollectableTypes, CollectableItemType::Gem);
}

void SalesBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::SalesBuildingSellCapacity) CalculateLoadCapacity();
    if (upgrade.upgradeType == UpgradeType::SalesBuildingExchangeSpeed) CalculateExchangeWait();
}

// Also run at the start of set-up. The truck is given the upgrade target before its speed and back
// are worked out from upgrades.
void SalesBuilding::CalculateBuildingValuesWithUpgrade() {
    Log::Info("Building Values Calculating => Sales Building");
    CalculateExchangeWait();
    CalculateLoadCapacity();
    if (::SalesTruckMovementController* truck = salesTruckMovementController.Get()) {
        if (_upgradeTarget) truck->SetUpgradeTarget(*_upgradeTarget);
        truck->CalculateTruckSpeedWithUpgrades();
        truck->AdjustTruckBackWithUpgrades(false);
    }
    Log::Info("Building Values Calculated => Sales Building");
}

void SalesBuilding::CalculateExchangeWait() {
    const SalesBuildingData& data = Tuning();
    const float gained =
        _upgradeTarget ? Utility::GetUpgradedValue(UpgradeType::SalesBuildingExchangeSpeed,
                                                   data.minWaitingTimeForExchange,
                                                   data.baseWaitingTimeForExchange, *_upgradeTarget, true)
                       : data.minWaitingTimeForExchange;
    // The upgraded figure is time taken off the base wait, not the wait itself: with a base of 10
    // s and 4 s gained, 6 s remain.
    _currentWaitingTimeForExhange = data.baseWaitingTimeForExchange - gained;
}

void SalesBuilding::CalculateLoadCapacity() {
    const SalesBuildingData& data = Tuning();
    CollectableStack* load = salesStack.Get();
    if (!load) return;
    const float capacity =
        _upgradeTarget
            ? Utility::GetUpgradedValue(UpgradeType::SalesBuildingSellCapacity,
                                        static_cast<float>(data.baseSaleStackCapacity),
                                        static_cast<float>(data.maxSaleStackCapacity), *_upgradeTarget, true)
            : static_cast<float>(data.baseSaleStackCapacity);
    // The cast drops the fraction, so an upgraded value of 12.7 gives room for 12 items.
    load->SetStackCapacity(static_cast<int>(capacity));
    const int level = (_upgradeTarget && SaveManager::Instance)
                          ? SaveManager::Instance->GetUpgradeLevelByUpgradeType(
                                UpgradeType::SalesBuildingSellCapacity, *_upgradeTarget)
                          : 1;
    if (level > 1) {
        // Counted from the initial depth, not the current one, so repeated calls don't add up: an
        // initial depth of 3 at level 4 gives 3 + 4 - 1 = 6 each time. The money pile gets the
        // same depth. At level 1 neither limit is touched.
        const int depth = _initialStackDepthDimensionLimit + level - 1;
        load->SetDimensionLimit(VelkStack::StackDimension::Depth, depth);
        if (moneyStack) moneyStack->SetDimensionLimit(VelkStack::StackDimension::Depth, depth);
    }
    RefreshCapacityLabel();
}

void SalesBuilding::ShowCapacityLabel(bool visible) {
    if (CollectableStackCapacityIndicator* label = salesStackCapacityIndicator.Get()) {
        label->gameObject().SetActive(visible);
        if (visible) label->UpdateIndicator();
    }
}

void SalesBuilding::RefreshCapacityLabel() {
    if (CollectableStackCapacityIndicator* label = salesStackCapacityIndicator.Get())
        label->UpdateIndicator();
}

void SalesBuilding::OnLoadCompleted() {
    if (_isSetUp) {
        Log::Warning("Sales Building: set up already; a second load is ignored");
        return;
    }
    SetUpFromRecord();
}

void SalesBuilding::SetUpFromRecord() {
    // Capacities come first, so the load already has its upgraded room when the saved goods are
    // put back.
    CalculateBuildingValuesWithUpgrade();
    std::shared_ptr<SalesBuildingSaveData> record;
    // The cast gives null for a missing record and for one of another type; both start from
    // defaults.
    if (_buildingSaveController)
        record =
            std::dynamic_pointer_cast<SalesBuildingSaveData>(_buildingSaveController->BuildingSaveData());
    Log::Info(std::string("Load Completed => Sales Building \nIs Save Data Null => ") +
              (record ? "False" : "True"));

    std::optional<std::string> lastStateID;
    if (record) {
        if (record->CurrentStackItems && !record->CurrentStackItems->empty()) {
            // The record holds a single list of items, and its flag tells which stack they belong
            // on.
            CollectableStack* target = record->IsCurrentStackMoney ? moneyStack.Get() : salesStack.Get();
            if (target) {
                // Saved money may exceed the pile's capacity, since payouts and money in flight
                // are both part of it, so room is made first. Goods get no such growth.
                if (record->IsCurrentStackMoney)
                    MakeRoom(*target, static_cast<int>(record->CurrentStackItems->size()));
                CollectableItemsCreator().CreateItems(*record->CurrentStackItems, *target);
            }
        }
        if (!record->IsCurrentStackMoney) ShowCapacityLabel(true);
        const float saved = record->TimePassedOnExchangeGoods;
        // A negative, infinite or NaN time from the record counts as no wait begun.
        _exhangeTimer = std::isfinite(saved) && saved > 0.0f ? saved : 0.0f;
        if (::SalesTruckMovementController* truck = salesTruckMovementController.Get()) {
            // Saved in the frame the truck reached its exchange point, before the wait had counted a
            // moment: goods still aboard past that point mean the exchange is to come, so it waits there.
            const bool goodsAboard = salesStack && salesStack->ItemCount() > 0;
            const float distance = record->TruckPassedDistanceAlongPath;
            const float length = truck->salesTruckPath ? truck->salesTruckPath->length() : 0.0f;
            // On a path 100 long with the exchange point at 0.5, distances from 50 up to but not
            // including 100 qualify. The smallest normal float marks the wait as begun, being
            // above zero, yet adds practically nothing to it. A path of zero length never
            // qualifies.
            if (_exhangeTimer <= 0.0f && goodsAboard && std::isfinite(distance) && length > 0.0f &&
                distance < length && distance >= truck->exchangePointDistanceAlongPath * length)
                _exhangeTimer = std::numeric_limits<float>::min();
            // The timer must be settled by now, because the truck is placed with it.
            truck->TeleportToPathPosition(distance, _exhangeTimer);
        }
        lastStateID = record->LastStateID;
    } else {
        ShowCapacityLabel(true);
    }
    // Comes after the restore: the trip state is built with the timer, and the transitions look at
    // the stacks.
    CreateStateController(lastStateID);
    RefreshCapacityLabel();
}

// Builds the states and their transitions, then enters the saved state, or the selling state when
// none is saved or its ID is unknown.
void SalesBuilding::CreateStateController(const std::optional<std::string>& lastStateID) {
    StateController* states = _salesBuildingStateController.Get();
    if (!states) {
        Log::Error("Sales Building on '" + gameObject().name +
                   "' has no StateController; the truck never runs");
        return;
    }
    auto sale = std::make_shared<WaitingForSale>("WaitingForSale", *this);
    auto trip = std::make_shared<WaitingForTruckToReturn>("WaitingForTruckToReturn", *this, _exhangeTimer);
    auto collection = std::make_shared<WaitingForMoneyCollection>("WaitingForMoneyCollection", *this);
    states->SetStates({sale, trip, collection});
    states->SetInitialState(sale);

    const Ref<SalesBuilding> self(this);
    // This condition and the one leading back to selling hold the building through a Ref and are
    // false once it is gone. The truck leaves when the load has no room left, not at a fixed
    // count.
    states->AddTransition(*sale, trip,
                          [self] { return self && self->salesStack && !self->salesStack->HasCapacity(); });
    WaitingForTruckToReturn* tripState =
        trip.get();  // the controller keeps it alive as long as its transitions
    states->AddTransition(*trip, collection, [tripState] { return tripState->IsTruckReturned(); });
    // The truck stays open until the money taken off the pile has landed, so none of it is ever unsaved.
    states->AddTransition(*collection, sale, [self] {
        return self && (!self->moneyStack || self->moneyStack->ItemCount() == 0) && !self->HasMoneyInFlight();
    });

    std::shared_ptr<IState> first;
    if (lastStateID && !lastStateID->empty()) {
        first = states->GetStateByID(*lastStateID);
        if (!first)
            Log::Warning("Sales Building: saved state '" + *lastStateID +
                         "' is unknown; starting in WaitingForSale");
    }
    // Set before the first state is entered, so code run by that entry already sees a finished
    // set-up.
    _isSetUp = true;
    states->ChangeState(first ? first : sale);
}

std::optional<std::string> SalesBuilding::GetCurrentStateID() const {
    const StateController* states = _salesBuildingStateController.Get();
    // Before the first state is entered there is no ID to save, which callers see as an empty
    // optional.
    if (!states || !states->CurrentState()) return std::nullopt;
    return std::string(states->CurrentState()->StateID());
}

void SalesBuilding::PruneMoneyInFlight() const {
    // Drops items that are destroyed, no longer flying to the collector, or inactive. The queries
    // call this first, so landed money stops counting without anyone having to report it.
    std::erase_if(_moneyInFlight, [](const Ref<CollectableItem>& item) {
        return !item || !item->IsFlyingToCollector() || !item->gameObject().activeInHierarchy();
    });
}

void SalesBuilding::TrackMoneyInFlight(CollectableItem& item) {
    // The item should already be flying when it is handed in, since the next prune drops one that
    // isn't.
    PruneMoneyInFlight();
    _moneyInFlight.emplace_back(item);
}

bool SalesBuilding::HasMoneyInFlight() const {
    PruneMoneyInFlight();
    return !_moneyInFlight.empty();
}

std::optional<std::vector<CollectableItemData>> SalesBuilding::GetCurrentCollectableStackItemDatas() const {
    // Goods aboard take precedence, and money is reported only when the load is empty. A pile of 3
    // with 2 notes in flight gives 5 records.
    if (salesStack && salesStack->ItemCount() > 0) return salesStack->GetCollectableItemData();
    std::vector<CollectableItemData> money;
    if (moneyStack) money = moneyStack->GetCollectableItemData();
    PruneMoneyInFlight();
    // No null test is needed, because the prune just above removed dead Refs.
    for (const Ref<CollectableItem>& item : _moneyInFlight) money.push_back(item->CollectableItemData());
    if (money.empty()) return std::nullopt;
    return money;
}

bool SalesBuilding::IsCurrentStackMoney() const {
    // Tests the load in the same way as GetCurrentCollectableStackItemDatas, so that the saved
    // flag and the saved items name the same stack. Change the two together.
    if (salesStack && salesStack->ItemCount() > 0) return false;
    return (moneyStack && moneyStack->ItemCount() > 0) || HasMoneyInFlight();
}

void SalesBuilding::UpdateTimer() {
    _exhangeTimer += Time::deltaTime();
}

void SalesBuilding::ResetTimer() {
    _exhangeTimer = 0.0f;
}

void SalesBuilding::ExchangeGoods() {
    int sum = 0;
    if (CollectableStack* load = salesStack.Get()) {
        // Read once, because the loop takes items off: testing the live count would stop halfway,
        // with 3 of 6 goods still aboard.
        const int count = load->ItemCount();
        for (int i = 0; i < count; ++i) {
            CollectableItem* item = load->GetLastItem(true);
            if (!item) continue;
            // The value is read before the item is reset and despawned. The saturating sum stays
            // at the integer limit instead of wrapping to a negative payout.
            sum = Utility::SaturatingAdd(sum, item->CollectableItemData().value);
            item->ResetAndDespawn();
        }
    }
    PayOut(sum);
    ShowCapacityLabel(false);
    // The wait is over: a save taken now must not make the truck wait and exchange a second time.
    ResetTimer();
    // Saved last, so the record has the goods gone, the money in the pile and the timer at zero.
    // An earlier save could pair the old goods with the new state.
    if (SaveController::Instance) SaveController::Instance->Save();
}

// Lays the sum out as notes, then checks what really arrived by adding up the new items' values
// instead of trusting the creator. A sum of zero or less pays nothing.
void SalesBuilding::PayOut(int sum) {
    if (sum <= 0) return;
    int paid = 0;
    CollectableStack* pile = moneyStack.Get();
    MoneyStackCreator* creator = _moneyStackCreator.Get();
    if (pile && creator) {
        const bool singleNotes = LevelCounter() <= lastLevelOfSingleNotes;
        // A sum of 7 needs 7 places as single notes; when split, it needs one place for each entry
        // CalculateMoney returns.
        MakeRoom(*pile, singleNotes ? sum : static_cast<int>(Utility::CalculateMoney(sum).size()));
        // Marks where the new notes begin. If the pile had 4 items and now has 9, indexes 4 to 8
        // are counted, and older money is not taken for part of this payout.
        const int before = pile->ItemCount();
        if (singleNotes)
            creator->CreateMoneysToStack(*pile, sum);
        else
            creator->CreateMoneysToStackWithMoneyCalculator(*pile, sum);
        for (int i = before; i < pile->ItemCount(); ++i)
            if (const CollectableItem* item = pile->GetItemByIndex(i))
                paid = Utility::SaturatingAdd(paid, item->CollectableItemData().value);
    }
    // Whatever could not be laid out as notes (no pool, no pile, a remainder below the smallest note)
    // still reaches the player.
    if (paid < sum) {
        Log::Warning("Sales Building: " + std::to_string(sum - paid) +
                     " of the payout could not be put on the pile; credited directly");
        if (SaveManager* save = SaveManager::Instance.Get()) {
            // The call returns the new total, which the panel shows; the currency is credited even
            // when there is no panel.
            const int money = save->IncreaseCurrentCurrencyAmount(sum - paid);
            if (GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
                panel->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
        }
    }
}
