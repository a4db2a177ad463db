#pragma once
#include <optional>
#include <vector>

#include "game/town/buildings/Building.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class BuildingSaveController;
class PlayerInteractionArea;
class PowerUp;
class RewardedWorker;
class Transform;
class Upgrade;
class UpgradeTarget;
class Worker;

// The building that hires workers: one spawn point per worker slot, the hired count it restores when
// the town loads, and the offered worker that walks up to the player once per dig area. A hire is
// bought at the building's panel (CreateNewWorker) or comes with the Worker power-up of an accepted
// offer. Needs a WorkerBuildingSaveController on the same object.
class WorkerBuilding : public Building {
public:
    WorkerBuilding() { buildingID = ::BuildingID::Worker; }

    Ref<PlayerInteractionArea> upgradeArea;         // the building's upgrade pad
    std::optional<Template> workerTemplate;         // a Worker
    std::optional<Template> rewardedWorkerTemplate;  // a RewardedWorker
    std::vector<Ref<Transform>> workerInitializeTransforms;  // one spawn point per slot
    Vector3 rewardedWorkerSpawnPos{0.0f};                    // where an offered worker appears

    int HiredWorkerCount() const { return hiredWorkerCount; }
    int MaxWorkerCapacity() const { return static_cast<int>(workerInitializeTransforms.size()); }
    bool HasWorkerCapacity() const { return hiredWorkerCount < MaxWorkerCapacity(); }
    bool WorkerOfferShowed() const { return workerOfferShowed; }
    // The offered worker waiting in the scene, or none.
    ::RewardedWorker* RewardedWorker() const { return rewardedWorker.Get(); }
    // The worker made last (hired or restored), or none.
    Worker* LastCreatedWorker() const { return lastCreatedWorker.Get(); }
    // The workers this building made, in slot order; destroyed ones are left out.
    std::vector<Worker*> Workers() const;

    // Hires one worker into the next slot now and asks for a save cycle. The caller has settled the
    // price and checked HasWorkerCapacity; without a free slot nothing is hired (logged).
    void CreateNewWorker();
    // Creates the workers of slots 0 to HiredWorkerCount() - 1.
    void LoadWorkers();
    // The hired count and offer flag are what the building holds: its record is loaded, or no load
    // comes. Until then a save keeps the fetched record.
    bool IsSetUp() const { return isSetUp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class WorkerBuildingSaveController;

    Worker* InitializeWorker(int idx);
    void OnLoadCompleted();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnEnoughGroundDigged(int digAreaID);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnOfferEnded();
    void DestroyRewardedWorker();

    int hiredWorkerCount = 0;
    bool workerOfferShowed = false;
    bool isSetUp = false;
    Ref<::RewardedWorker> rewardedWorker;
    Ref<Worker> lastCreatedWorker;
    std::vector<Ref<Worker>> createdWorkers;
    Ref<BuildingSaveController> buildingSaveController;
    Ref<BuildingSaveController> subscribedSaveController;
    Ref<UpgradeTarget> upgradeTarget;
};
