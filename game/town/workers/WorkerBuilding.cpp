/*
 * Keeps a hired count and turns it into live workers, where the count is also the index of the
 * next free slot. Both ways of making a worker, restoring after a load and hiring, go through
 * InitializeWorker; hiring then raises the count and asks for a save. Events drive the rest:
 * enough digging may spawn an offered worker, a Worker power-up hires a real one where it stands,
 * and a closed panel or unlocked gate removes it. isSetUp has to turn true before the save side
 * takes the count from here.
 */
#include "game/town/workers/WorkerBuilding.h"

#include <algorithm>
#include <string>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/town/buildings/BuildingSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/workers/RewardedWorker.h"
#include "game/town/workers/RewardedWorkerMovementController.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Spreads the agents' avoidance priorities by slot: slot 0 gets 0, slot 1 gets 25, slot 2 gets 50,
// so no two workers share one.
constexpr int avoidancePriorityStep = 25;

// A scene without the controller counts as having no active power-up, so its absence does not
// block an offer.
bool IsAnyPowerUpActive() {
    const PowerUpsController* powerUps = PowerUpsController::Instance.Get();
    return powerUps && powerUps->IsAnyPowerUpActive();
}

bool IsAnyTutorialActive() {
    const TutorialManager* tutorials = TutorialManager::Instance.Get();
    return tutorials && tutorials->IsAnyTutorialActive();
}

}  // namespace

void WorkerBuilding::Awake() {
    buildingSaveController = gameObject().GetComponent<BuildingSaveController>();
    upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
}

void WorkerBuilding::OnEnable() {
    if (BuildingSaveController* controller = buildingSaveController.Get()) {
        controller->LoadCompleted.Add(Delegate<void()>(this, &WorkerBuilding::OnLoadCompleted));
        // Remembered separately so that OnDisable unsubscribes from the very controller subscribed
        // to here.
        subscribedSaveController = controller;
    }
    EventManager::Get<UpgradeApplied>().AddListener(this, &WorkerBuilding::OnUpgradeApplied);
    EventManager::Get<EnoughGroundDigged>().AddListener(this, &WorkerBuilding::OnEnoughGroundDigged);
    EventManager::Get<PowerUpActivated>().AddListener(this, &WorkerBuilding::OnPowerUpActivated);
    EventManager::Get<PowerUpOfferPanelClosed>().AddListener(this, &WorkerBuilding::OnOfferEnded);
    EventManager::Get<GateUnlocked>().AddListener(this, &WorkerBuilding::OnOfferEnded);
}

void WorkerBuilding::OnDisable() {
    if (BuildingSaveController* controller = subscribedSaveController.Get())
        controller->LoadCompleted.RemoveLast(Delegate<void()>(this, &WorkerBuilding::OnLoadCompleted));
    subscribedSaveController = nullptr;
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &WorkerBuilding::OnUpgradeApplied);
    EventManager::Get<EnoughGroundDigged>().RemoveListener(this, &WorkerBuilding::OnEnoughGroundDigged);
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &WorkerBuilding::OnPowerUpActivated);
    EventManager::Get<PowerUpOfferPanelClosed>().RemoveListener(this, &WorkerBuilding::OnOfferEnded);
    EventManager::Get<GateUnlocked>().RemoveListener(this, &WorkerBuilding::OnOfferEnded);
}

void WorkerBuilding::Start() {
    // A building the town's load pass does not reach (revealed later, or no town) has nothing to load.
    const BuildingSaveController* controller = buildingSaveController.Get();
    // Otherwise the flag stays false until OnLoadCompleted, and a save in between keeps the stored
    // record instead of writing a count of 0 over it.
    if (!controller || !controller->WillBeLoaded()) isSetUp = true;
}

// An index in the result is not a slot number once a worker is gone: with slot 1 of three
// destroyed, slots 0 and 2 come back at positions 0 and 1.
std::vector<Worker*> WorkerBuilding::Workers() const {
    std::vector<Worker*> workers;
    for (const Ref<Worker>& worker : createdWorkers)
        if (Worker* alive = worker.Get()) workers.push_back(alive);
    return workers;
}

// Makes the worker of one slot and records it, or logs and returns null with nothing recorded. It
// leaves hiredWorkerCount alone, because a restored worker is already counted and a new one is
// counted by CreateNewWorker.
Worker* WorkerBuilding::InitializeWorker(int idx) {
    if (!workerTemplate) {
        Log::Error("WorkerBuilding '" + gameObject().name + "': no worker template; no worker created");
        return nullptr;
    }
    // The range test has to come before the indexing; an index outside the list and a spawn point
    // that no longer exists both end as null and take the same error path.
    const Transform* spawn = idx >= 0 && idx < MaxWorkerCapacity() ? workerInitializeTransforms[idx].Get()
                                                                    : nullptr;
    if (!spawn) {
        Log::Error("WorkerBuilding '" + gameObject().name + "': no spawn point for worker " +
                   std::to_string(idx) + "; no worker created");
        return nullptr;
    }
    const Vector3 position = spawn->position();
    GameObject& object = Instantiate(*workerTemplate, position, Quaternion());
    Worker* worker = object.GetComponent<Worker>();
    if (!worker) {
        Log::Error("WorkerBuilding '" + gameObject().name + "': the worker template has no Worker");
        // The instance already stands in the scene, so it is removed rather than left behind
        // without a Worker.
        Destroy(object);
        return nullptr;
    }
    // Built from the slot alone, so the worker restored into slot 2 is again "worker_2" and finds
    // the stack saved under that id.
    worker->SetWorkerID("worker_" + std::to_string(idx));
    if (WorkerMovementController* movement = worker->WorkerMovementController())
        movement->SetIdleTownPosition(position);
    if (NavMeshAgent* agent = object.GetComponent<NavMeshAgent>())
        agent->avoidancePriority = idx * avoidancePriorityStep;
    lastCreatedWorker = worker;
    createdWorkers.emplace_back(worker);
    return worker;
}

void WorkerBuilding::CreateNewWorker() {
    if (!HasWorkerCapacity()) {
        Log::Warning("WorkerBuilding '" + gameObject().name + "': every spawn point holds a worker (" +
                     std::to_string(hiredWorkerCount) + "); nobody hired");
        return;
    }
    // With two hired, slots 0 and 1 are taken and the new worker gets index 2. The count rises
    // only after the worker exists, so a failed creation is not counted, and the save is asked for
    // last so that it can include the new hire.
    if (!InitializeWorker(hiredWorkerCount)) return;
    ++hiredWorkerCount;
    if (SaveController::Instance) SaveController::Instance->Save();
}

// Adds workers without looking for ones already made, so a second call would double them.
void WorkerBuilding::LoadWorkers() {
    for (int idx = 0; idx < hiredWorkerCount; ++idx) InitializeWorker(idx);
}

void WorkerBuilding::OnLoadCompleted() {
    const BuildingSaveController* controller = buildingSaveController.Get();
    // No controller, no record and a record of another type all give null here and are treated
    // alike.
    const auto* record =
        controller ? dynamic_cast<const WorkerBuildingSaveData*>(controller->BuildingSaveData().get()) : nullptr;
    Log::Info(std::string("Load Completed => Worker Building \nIs Save Data Null => ") +
              (record ? "False" : "True"));
    // Set even without a record: a fresh building's zero count is then its real state and may be
    // saved.
    isSetUp = true;
    if (!record) return;
    hiredWorkerCount = record->hiredWorkerCount;
    workerOfferShowed = record->workerOfferShowed;
    // With three spawn points a saved count of 5 becomes 3; otherwise LoadWorkers would log an
    // error for slots 3 and 4.
    if (hiredWorkerCount > MaxWorkerCapacity()) {
        Log::Warning("WorkerBuilding '" + gameObject().name + "': the save holds " +
                     std::to_string(hiredWorkerCount) + " workers but there are " +
                     std::to_string(MaxWorkerCapacity()) + " spawn points; cut to that");
        hiredWorkerCount = MaxWorkerCapacity();
    }
    // A negative count would pass HasWorkerCapacity and make the next hire ask for a slot below 0.
    if (hiredWorkerCount < 0) hiredWorkerCount = 0;
    LoadWorkers();
}

void WorkerBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType != UpgradeType::WorkerMovementSpeed &&
        upgrade.upgradeType != UpgradeType::WorkerStackCapacity)
        return;
    // The effect plays at the player the upgrade pad reports; with no pad, player or pool it is
    // skipped and the upgrade itself is unaffected.
    const PlayerInteractionArea* area = upgradeArea.Get();
    const PlayerCharacter* player = area ? area->PlayerCharacter() : nullptr;
    if (!player || !PoolManager::Instance) return;
    PoolManager::Instance->Spawn(Pools::Types::PlayerUpgradeParticle,
                                 player->transform().position() + Vector3(0.0f, 0.15f, 0.0f),
                                 Math::Euler(-90.0f, 0.0f, 0.0f));
}

void WorkerBuilding::OnEnoughGroundDigged(int digAreaID) {
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (!level) return;
    const std::vector<int>& offered = level->WorkerOfferedAreas();
    if (std::find(offered.begin(), offered.end(), digAreaID) != offered.end()) return;
    // These tests come before the area is marked, so an area refused here stays open for an offer
    // if its event comes again.
    if (!HasWorkerCapacity() || IsAnyPowerUpActive() || IsAnyTutorialActive()) return;
    // Marked before looking for a waiting worker: an area finished while one still waits uses up
    // its offer without spawning a second.
    level->WorkerOffered(digAreaID);
    workerOfferShowed = true;
    if (rewardedWorker) return;
    if (!rewardedWorkerTemplate) {
        Log::Error("WorkerBuilding '" + gameObject().name + "': no offered-worker template; nobody offered");
        return;
    }
    GameObject& object = Instantiate(*rewardedWorkerTemplate, rewardedWorkerSpawnPos, Quaternion());
    rewardedWorker = object.GetComponent<::RewardedWorker>();
    // A level change while it waits puts it back where it appeared rather than at the town's origin.
    if (::RewardedWorker* offered = rewardedWorker.Get())
        if (RewardedWorkerMovementController* walk = offered->RewardedWorkerMovementController())
            walk->SetIdleTownPosition(rewardedWorkerSpawnPos);
    if (!rewardedWorker) {
        Log::Error("WorkerBuilding '" + gameObject().name + "': the offered-worker template has no "
                   "RewardedWorker");
        Destroy(object);
    }
}

// Needs the offered worker still in the scene to know where to put the hire, so it does not remove
// it; OnOfferEnded does that.
void WorkerBuilding::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID != PowerUpID::Worker) return;
    if (powerUp.IsRestored()) return;  // that hire is already in the saved count
    if (!HasWorkerCapacity()) {
        Log::Warning("WorkerBuilding '" + gameObject().name +
                     "': a Worker power-up found no free spawn point; nobody hired");
        return;
    }
    CreateNewWorker();
    Worker* worker = lastCreatedWorker.Get();
    const ::RewardedWorker* offered = rewardedWorker.Get();
    // With nobody waiting, the new worker simply stays at its slot's spawn point.
    if (!worker || !offered) return;
    // It stands where the offer was taken: body and agent as well, or the next step pulls it back.
    const Vector3 position = offered->transform().position();
    // Only the current position changes; the idle position set in InitializeWorker remains the
    // spawn point.
    worker->transform().SetPosition(position);
    if (Rigidbody* body = worker->GetComponent<Rigidbody>()) body->SetPosition(position);
    if (NavMeshAgent* agent = worker->GetComponent<NavMeshAgent>()) agent->Warp(position);
}

void WorkerBuilding::OnOfferEnded() {
    DestroyRewardedWorker();
}

// Does nothing harmful when nobody waits, which matters because two different events lead here.
// Clearing the reference lets the next dig area spawn a new offer.
void WorkerBuilding::DestroyRewardedWorker() {
    if (::RewardedWorker* offered = rewardedWorker.Get()) Destroy(offered->gameObject());
    rewardedWorker = nullptr;
}
