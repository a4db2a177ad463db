#pragma once
#include <memory>
#include <vector>

#include "game/town/buildings/BuildingSaveData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class BuildingGroundCollectableController;
class CollectableItem;
class MoneyThrower;
class PlayerCharacter;
class PlayerInteractionArea;
class Rigidbody;
class ShredderBuildingSaveController;
class ShredderBuildingSaveData;
class Transform;
class Upgrade;
class UpgradeTarget;

// The shredder's tank. Junk is not carried as items but counted in the save: while the player stands in
// the drop area, the last collected junk is taken every gatheringFrequency seconds, the HUD's junk
// counter drops and a model of that kind jumps from the player into the tank, where it lies as a
// physical object until a batch is shredded. The rollers turn while the tank holds a batch. The tank
// body grows with the capacity upgrade. Lives on the shredder's object.
class ShredderBuildingTankController : public Behaviour {
public:
    static constexpr float jumpSpeed = 0.5f;     // speed-based jump into the tank
    static constexpr float scaleSpeed = 0.25f;   // speed-based growth of the model from nothing
    static constexpr float spawnHeight = 0.25f;  // above the player's position

    Ref<Transform> topPoint;                                               // centre of the tank's opening
    Ref<PlayerInteractionArea> playerInteractionArea;                      // the junk drop area
    Ref<BuildingGroundCollectableController> groundCollectableController;  // checks junk
    Ref<Transform> tankTransform;  // the tank body that grows with the capacity upgrade
    float gatheringFrequency = 0.1f;
    Ref<Transform> tankJunksHolder;  // parent of the junk models in the tank
    int junkAmountToShred = 3;       // the batch size (per-object setting)
    Ref<Rigidbody> leftShredderRigidbody;
    Ref<Rigidbody> middleShredderRigidbody;
    Ref<Rigidbody> rightShredderRigidbody;
    float shredderRotationSpeed = 180.0f;  // degrees per second

    // Models that have landed in the tank.
    int JunkCountInTank() const;
    int JunkJumpingInCount() const;
    bool CanMoveShredders() const { return _canMoveShredders; }
    void SetCanMoveShredders(bool canMove) { _canMoveShredders = canMove; }

    // Shreds the oldest batch (a shred particle at each model, the models back to their pool); false with
    // fewer than a batch, and nothing changes then.
    bool DespawnTankItems();
    // One record per model held, landed ones oldest first, then those still jumping in, posed local to
    // tankJunksHolder.
    std::vector<CollectableSaveDataWithTransformInfo> GetTankItemsSaveData() const;
    void CalculateTankSizeWithUpgrade();
    // The tank has taken its stored models and money (or started empty when no load comes); until then a
    // save keeps the fetched record.
    bool IsSetUp() const { return _isSetUp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void TakeJunk(const PlayerCharacter& player);
    void MoveShredders();
    void Prune();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnItemFallsIntoGround(CollectableItem& item);
    void OnLoadCompleted();
    bool IsLoadPending() const;
    std::shared_ptr<ShredderBuildingSaveData> StoredRecord() const;
    void ApplyRecord();

    std::vector<Ref<CollectableItem>> _collectableItemsInTank;  // oldest first
    std::vector<Ref<CollectableItem>> _itemsJumpingIn;
    Vector3 _initialTankScale{1.0f};
    float _timer = 0.0f;
    bool _canMoveShredders = true;
    bool _started = false;
    bool _isSetUp = false;
    Ref<ShredderBuildingSaveController> _shredderBuildingSaveController;
    Ref<::MoneyThrower> _moneyThrower;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<PlayerInteractionArea> _subscribedArea;
    Ref<ShredderBuildingSaveController> _subscribedSaveController;
    Ref<BuildingGroundCollectableController> _subscribedGround;
};
