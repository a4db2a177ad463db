#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/pool/PoolTypes.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectableStackCapacityIndicator;
class MoneyStackCreator;
class PlayerInteractionArea;
class SalesBuildingSaveController;
class SalesBuildingUpgradeAreaUIHolderController;
class SalesTruckMovementController;
class SalesTruckTailgateController;
class StateController;
class Upgrade;
class UpgradeTarget;
class WorkerInteractionArea;

// The sales building: the player and workers load goods onto the truck, the full truck drives off,
// swaps the load for money at its exchange point and comes back with a money pile the player collects.
// The cycle runs on the object's StateController in three states (WaitingForSale,
// WaitingForTruckToReturn, WaitingForMoneyCollection), created when the building sets itself up: when its
// save controller raises LoadCompleted, at its first Start when no load pass will reach it, or when it is
// shown again after being hidden before its load could complete (from the record fetched by then).
//
// Every item is in exactly one saved place at all times: goods on the load, money on the pile or still
// flying from the pile to the player (saved as pile), or loose in the town's save scope once refused.
class SalesBuilding : public Building {
public:
    Pools::Types moneyPoolType = Pools::Types::Money;  // the payout itself always uses the Money pool
    Ref<CollectableStack> salesStack;                  // the truck's load
    Ref<CollectableStackCapacityIndicator> salesStackCapacityIndicator;
    std::vector<CollectableItemType> acceptedCollectableTypes{CollectableItemType::Ingot};
    Ref<CollectableStack> moneyStack;  // the payout pile
    Ref<::SalesTruckMovementController> salesTruckMovementController;
    Ref<PlayerInteractionArea> playerInteractionAreaForSale;
    Ref<WorkerInteractionArea> workerInteractionAreaForSale;
    Ref<PlayerInteractionArea> playerInteractionAreaForUpgrade;
    float saleFrequency = 0.05f;     // seconds between two items of one character onto the load
    float collectFrequency = 0.05f;  // seconds between two takes off the money pile
    Ref<SalesBuildingUpgradeAreaUIHolderController> upgradeAreaUIHolderController;

    CollectableStack* SalesStack() const { return salesStack.Get(); }
    CollectableStackCapacityIndicator* SalesStackCapacityIndicator() const {
        return salesStackCapacityIndicator.Get();
    }
    const std::vector<CollectableItemType>& AcceptedCollectableTypes() const {
        return acceptedCollectableTypes;
    }
    void RemoveGemFromAcceptableTypes();
    CollectableStack* MoneyStack() const { return moneyStack.Get(); }
    ::SalesTruckMovementController* SalesTruckMovementController() const {
        return salesTruckMovementController.Get();
    }
    ::SalesTruckTailgateController* SalesTruckTailgateController() const {
        return _salesTruckTailgateController.Get();
    }
    PlayerInteractionArea* PlayerInteractionAreaForSale() const { return playerInteractionAreaForSale.Get(); }
    WorkerInteractionArea* WorkerInteractionAreaForSale() const { return workerInteractionAreaForSale.Get(); }
    PlayerInteractionArea* PlayerInteractionAreaForUpgrade() const {
        return playerInteractionAreaForUpgrade.Get();
    }
    float SaleFrequency() const { return saleFrequency; }
    float CollectFrequency() const { return collectFrequency; }
    SalesBuildingUpgradeAreaUIHolderController* UpgradeAreaUIHolderController() const {
        return upgradeAreaUIHolderController.Get();
    }
    float CurrentWaitingTimeForExchange() const { return _currentWaitingTimeForExhange; }
    float ExhangeTimer() const { return _exhangeTimer; }
    // The state machine exists and the saved cycle (if any) is restored.
    bool IsSetUp() const { return _isSetUp; }

    // The current state's StateID; none before the building is set up.
    std::optional<std::string> GetCurrentStateID() const;
    // The load's records while it holds items, else the money pile's (money still flying to the
    // player counted in), else none.
    std::optional<std::vector<CollectableItemData>> GetCurrentCollectableStackItemDatas() const;
    // The list GetCurrentCollectableStackItemDatas gives is money.
    bool IsCurrentStackMoney() const;

    // Swaps the whole load for money items on the pile and asks for a save cycle.
    void ExchangeGoods();
    void UpdateTimer();  // adds this frame's time to the exchange timer
    void ResetTimer();
    // Exchange wait, load capacity and truck looks from the building's upgrades.
    void CalculateBuildingValuesWithUpgrade();

    // A money item taken off the pile that is flying to the player; it counts as pile until it lands.
    void TrackMoneyInFlight(CollectableItem& item);
    bool HasMoneyInFlight() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnLoadCompleted();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void SetUpFromRecord();
    void CreateStateController(const std::optional<std::string>& lastStateID);
    void CalculateExchangeWait();
    void CalculateLoadCapacity();
    void ShowCapacityLabel(bool visible);
    void RefreshCapacityLabel();
    void PayOut(int sum);
    void PruneMoneyInFlight() const;

    Ref<StateController> _salesBuildingStateController;
    Ref<SalesBuildingSaveController> _buildingSaveController;
    Ref<::SalesTruckTailgateController> _salesTruckTailgateController;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<MoneyStackCreator> _moneyStackCreator;
    float _currentWaitingTimeForExhange = 0.0f;
    float _exhangeTimer = 0.0f;
    int _initialStackDepthDimensionLimit = 0;
    bool _isSetUp = false;
    bool _started = false;
    mutable std::vector<Ref<CollectableItem>> _moneyInFlight;
};
