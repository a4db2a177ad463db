#pragma once
#include "game/town/buildings/Building.h"
#include "platform/engine/Ref.h"

class GameObject;
class MoneyThrower;
class PlayerCharacter;
class PlayerInteractionArea;
class ShredderBuildingTankController;
class Upgrade;
class UpgradeTarget;

// Turns the junk in its tank into money: at the end of every shredding period a full batch is shredded
// and the thrower throws its money value out as money items. While maxMoneyAmount or more thrown items
// lie around, the full sign shows, the rollers stop and shredding waits. Needs a
// ShredderBuildingTankController, a MoneyThrower and an UpgradeTarget on the same object.
class ShredderBuilding : public Building {
public:
    ShredderBuilding() { buildingID = ::BuildingID::Shredder; }

    float shreddingFrequency = 4.0f;  // seconds per batch, from the processing-speed upgrade
    Ref<::MoneyThrower> moneyThrower;
    Ref<GameObject> moneyMaxIndicator;               // the full sign; may be absent
    Ref<PlayerInteractionArea> moneyCollectionArea;  // where the thrown money lands

    float ShreddingTimer() const { return _shreddingTimer; }
    int MoneyAmountForEachJunk() const { return _moneyAmountForEachJunk; }
    ::ShredderBuildingTankController* ShredderBuildingTankController() const {
        return _shredderBuildingTankController.Get();
    }
    // Also shows or hides the full sign and lets the rollers turn or not.
    bool IsMaxMoneyAmountReached();
    void CalculateAllBuildingValuesWithUpgrades();

protected:
    void Awake() override;
    void OnEnable() override;  // the upgrade event and the money area's entry
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPlayerEnteredMoneyArea(PlayerCharacter& player);

    float _shreddingTimer = 0.0f;
    int _moneyAmountForEachJunk = 10;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<::ShredderBuildingTankController> _shredderBuildingTankController;
    Ref<PlayerInteractionArea> _subscribedMoneyArea;
};
