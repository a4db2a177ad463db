#include "content/town/WorkerBuildingBuilder.h"

#include "content/shapes/Palette.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "content/town/WorkerTemplates.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/town/workers/WorkerBuildingSaveController.h"
#include "platform/engine/GameObject.h"

namespace {

using ContentParts::Child;

// Behind the sifting building, off the road; the workers' way to the tank and the truck is open.
const Vector3 buildingPosition(-10.0f, 0.0f, -12.0f);

// The pad of the worker building's panel: hiring, and the workers' upgrades.
void BuildPad(GameObject& building, WorkerBuilding& workers) {
    PlayerInteractionArea& pad = ContentParts::PlayerArea("UpgradePad", building, Vector3(4.0f, 0.0f, 2.5f),
                                                          Vector3(2.0f, 2.0f, 2.0f));
    ContentParts::UpgradePad(building, pad, Panel::Type::WorkerBuilding, building.GetComponent<UpgradeTarget>());
    workers.upgradeArea = pad;
}

}  // namespace

void BuildWorkerBuilding(GameObject& town) {
    GameObject& building = Child("WorkerBuilding", town, buildingPosition);
    // The panel's worker upgrades and every worker share this id, so they read one level.
    building.AddComponent<UpgradeTarget>().upgradeTargetID = "Worker";
    building.AddComponent<WorkerBuildingSaveController>();
    WorkerBuilding& workers = building.AddComponent<WorkerBuilding>();
    workers.buildingID = BuildingID::Worker;
    workers.workerTemplate = WorkerTemplates::Worker();
    workers.rewardedWorkerTemplate = WorkerTemplates::RewardedWorker();
    workers.buildingCameraPoint = Child("CameraPoint", building, Vector3(0.0f, 9.0f, -4.0f)).transform();
    workers.buildingCameraPointForTutorial =
        Child("TutorialCameraPoint", building, Vector3(0.0f, 11.0f, -6.0f)).transform();
    workers.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 3.5f, 0.0f)).transform();

    GameObject& spawns = Child("WorkerSpawnPoints", building, Vector3(0.0f, 0.0f, 3.5f));
    for (int i = 0; i < 3; ++i)
        workers.workerInitializeTransforms.emplace_back(
            Child("SpawnPoint" + std::to_string(i), spawns,
                  Vector3(-1.5f * static_cast<float>(i - 1), 0.0f, 0.0f))
                .transform());
    // On the road's side of the building, where the player passes on the way to the dig sites.
    workers.rewardedWorkerSpawnPos = buildingPosition + Vector3(6.0f, 0.0f, 6.0f);
    BuildPad(building, workers);

    TownHouse("WorkerHouse", "WorkerRoof", building, -2.0f, 2.0f, 1.5f, -1.5f, 2.5f,
              Palette::workerHouseWalls, Palette::workerHouseRoof);
    WorldLabel::BuildingName(building, "WORKERS", Vector3(0.0f, 4.6f, 0.0f));
}
