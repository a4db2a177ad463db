#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/MaterialID.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/StackOwner.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectableStackMaxIndicator;
class GameObject;
class PlayerCharacter;
class PlayerInteractionArea;
class PowerUp;
class SiftingBuildingSaveController;
class SiftingBuildingSaveData;
class SiftingBuildingTankController;
class Transform;
class Upgrade;
class UpgradeTarget;
class WorkerCharacter;
class WorkerInteractionArea;

// One row of the quality table: what an ingot of that quality level looks like and is worth.
struct ProcessQualityLevelIngotInfoEntry {
    int qualityLevel = 0;
    MaterialID materialID = MaterialID::Default;
    int uvChannel = 0;
    int ingotValue = 0;  // money value of one ingot
};

// Turns the dirt in its tank into ingots: at the end of every sifting period it consumes
// dirtAmountNeededForSifting tank items and puts one ingot of the current quality on its output stack;
// characters standing at the output areas take ingots from the top of that stack, one per character
// every collectionFrequency seconds. Needs a SiftingBuildingTankController, a
// SiftingBuildingSaveController and an UpgradeTarget on the same object.
class SiftingBuilding : public Building {
public:
    SiftingBuilding() { buildingID = ::BuildingID::Sifting; }

    int dirtAmountNeededForSifting = 1;                              // tank items consumed per ingot
    Ref<::CollectableStack> collectableStack;                        // the output stack of ingots
    Ref<CollectableStackMaxIndicator> collectableStackMaxIndicator;  // may be absent
    Ref<PlayerInteractionArea> playerInteractionArea;                // output collection areas
    Ref<::WorkerInteractionArea> workerInteractionArea;
    float siftingFrequency = 4.0f;       // seconds per ingot, from the processing-speed upgrade
    float collectionFrequency = 0.2f;    // seconds between two ingots handed to one character
    int siftingProcessQualityLevel = 1;  // from the quality upgrade
    // One row per quality level the upgrade can give; a level without a row makes no ingot (logged).
    std::vector<ProcessQualityLevelIngotInfoEntry> processQualityLevelPoolTypeEntries;
    Ref<Transform> outputPoint;  // where new ingots appear

    static constexpr float powerUpPeriodDivisor = 3.0f;

    ::CollectableStack* CollectableStack() const { return collectableStack.Get(); }
    int DirtAmountNeededForSifting() const { return dirtAmountNeededForSifting; }
    float SiftingTimer() const { return _siftingTimer; }
    ::WorkerInteractionArea* WorkerInteractionArea() const { return workerInteractionArea.Get(); }
    ::SiftingBuildingTankController* SiftingBuildingTankController() const {
        return _siftingBuildingTankController.Get();
    }
    bool IsProcessingSpeedPowerUpActive() const { return _isProcessingSpeedPowerUpActive; }
    // The period in force: siftingFrequency, divided while the processing-speed power-up runs.
    float CurrentSiftingPeriod() const;

    // What the save keeps of the output: the stacked ingots bottom first, then those taken off it that
    // are still flying to their character (not on any stack yet), so a save during a hand-over loses none.
    std::vector<CollectableItemData> GetCurrentCollectableStackItemDatas() const;

    // Sets up the three upgrade values; also run when the building starts and after its save loaded.
    void CalculateAllBuildingValuesWithUpgrades();
    // The output and timer have taken their stored record (or started from defaults, when no load
    // comes). Until then a save keeps the fetched record rather than this building's empty state.
    bool IsSetUp() const { return _isSetUp; }

protected:
    void Awake() override;
    void OnEnable() override;  // subscribes to the upgrade, power-up, area and load events
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    struct LeavingIngot {
        Ref<CollectableItem> item;
        Ref<GameObject> owner;
    };

    void CheckForSifting();
    void CheckForCharacterStack();
    void SpawnIngot();
    void PruneLeavingIngots();
    void RefreshPowerUpFlag();

    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnWorkerEnteredArea(WorkerCharacter& worker);
    void OnWorkerExitedArea(WorkerCharacter& worker);
    void AddStackOwner(GameObject& owner);
    void RemoveStackOwner(GameObject& owner);
    void OnLoadCompleted();
    bool IsLoadPending() const;
    std::shared_ptr<SiftingBuildingSaveData> StoredRecord() const;
    void ApplyRecord();

    Ref<::SiftingBuildingTankController> _siftingBuildingTankController;
    Ref<SiftingBuildingSaveController> _siftingBuildingSaveController;
    Ref<UpgradeTarget> _upgradeTarget;
    float _siftingTimer = 0.0f;  // seconds since the last sifting attempt
    std::vector<StackOwner> _stackOwners;
    bool _isProcessingSpeedPowerUpActive = false;
    bool _started = false;
    bool _isSetUp = false;
    std::vector<LeavingIngot> _leavingIngots;  // off the output, flying to an owner
    // The areas and save controller the handlers were added to, so OnDisable removes exactly those.
    Ref<PlayerInteractionArea> _subscribedPlayerArea;
    Ref<::WorkerInteractionArea> _subscribedWorkerArea;
    Ref<SiftingBuildingSaveController> _subscribedSaveController;
};
