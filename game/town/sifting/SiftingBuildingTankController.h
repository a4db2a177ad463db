#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/town/buildings/BuildingSaveData.h"
#include "game/town/buildings/StackOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class BuildingGroundCollectableController;
class CollectableItem;
class GameObject;
class PlayerCharacter;
class PlayerInteractionArea;
class PowerUp;
class Rigidbody;
class SiftingBuilding;
class SiftingBuildingSaveController;
class Transform;
class Upgrade;
class UpgradeTarget;
class WorkerCharacter;
class WorkerInteractionArea;

// The sifting building's tank: takes the accepted items from the stacks of the characters standing at
// its drop areas, one item per character every gatheringFrequency seconds; each item jumps in and lies
// there as a physical object until the building consumes it. The tank body shakes while it holds enough
// for an ingot and grows with the capacity upgrade. Lives on the building's object.
class SiftingBuildingTankController : public Behaviour {
public:
    Ref<Transform> topPoint;                           // centre of the tank's opening
    Ref<PlayerInteractionArea> playerInteractionArea;  // drop areas
    Ref<::WorkerInteractionArea> workerInteractionArea;
    Ref<BuildingGroundCollectableController> groundCollectableController;  // the ground around the tank
    std::vector<CollectableItemType> acceptedTypes{CollectableItemType::Dirt};
    float gatheringFrequency = 0.1f;      // seconds between two items taken from one character
    Ref<Transform> tankTransform;         // the tank body (with a kinematic rigid body) that grows and shakes
    Ref<Transform> tankDirtsHolder;       // parent of the items in the tank
    float shakeSpeed = 10.0f;             // radians per second of the shake at normal speed
    Ref<GameObject> overloadingParticle;  // shown while the processing-speed power-up runs; may be absent

    static constexpr float powerUpShakeMultiplier = 3.0f;
    static constexpr float shakeAmplitude = 0.1f;  // metres along the tank's local x
    static constexpr float jumpSpeed = 0.5f;

    // The items that have landed in the tank, oldest first.
    std::vector<CollectableItem*> CollectableItemsInTank() const;
    int TankItemCount() const;
    ::WorkerInteractionArea* WorkerInteractionArea() const { return workerInteractionArea.Get(); }
    // shakeSpeed, times powerUpShakeMultiplier while the power-up runs; never compounded.
    float CurrentShakeSpeed() const;
    bool IsProcessingSpeedPowerUpActive() const { return _isProcessingSpeedPowerUpActive; }

    // Sends the oldest amount items back to their pools; false (nothing consumed) when fewer are held.
    bool DespawnTankItems(int amount);
    // One record per item held, landed ones oldest first, then those still jumping in, posed local to
    // tankDirtsHolder.
    std::vector<CollectableSaveDataWithTransformInfo> GetTankItemsSaveDatas() const;
    // Puts a loose item straight into the tank (the feeder's way in): parented under tankDirtsHolder
    // keeping its world pose, and listed.
    void AddCollectableItemToTank(CollectableItem& item);
    // The tank body's scale for the saved capacity level.
    void CalculateTankSizeWithUpgrade();
    // The tank has taken its stored items (or started empty, when no load comes). Until then a save
    // keeps the fetched record rather than this tank's empty state.
    bool IsSetUp() const { return _isSetUp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    bool TakeNextItem(StackOwner& record);
    void JumpIntoTank(CollectableItem& item);
    void Shake();
    void PruneDeadItems();
    void SetPowerUpActive(bool active);

    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnWorkerEnteredArea(WorkerCharacter& worker);
    void OnWorkerExitedArea(WorkerCharacter& worker);
    void AddStackOwner(GameObject& owner, bool isPlayer);
    void RemoveStackOwner(GameObject& owner);
    void OnItemFallsIntoGround(CollectableItem& item);
    void OnLoadCompleted();
    bool IsLoadPending() const;
    std::shared_ptr<SiftingBuildingSaveData> StoredRecord() const;
    void ApplyRecord();

    std::vector<Ref<CollectableItem>> _collectableItemsInTank;  // oldest first
    std::vector<Ref<CollectableItem>> _itemsJumpingIn;          // off a character's stack, not landed yet
    std::vector<StackOwner> _stackOwners;
    float _shakeTimer = 0.0f;
    Ref<Rigidbody> _rb;
    Vector3 _initialTankScale{1.0f};
    bool _isProcessingSpeedPowerUpActive = false;
    bool _started = false;
    bool _isSetUp = false;
    Ref<SiftingBuildingSaveController> _siftingBuildingSaveController;
    Ref<SiftingBuilding> _siftingBuilding;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<PlayerInteractionArea> _subscribedPlayerArea;
    Ref<::WorkerInteractionArea> _subscribedWorkerArea;
    Ref<SiftingBuildingSaveController> _subscribedSaveController;
    Ref<BuildingGroundCollectableController> _subscribedGround;
};
