#include "content/town/TownTemplates.h"

#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "content/town/BuildingUnlockSpotBuilder.h"
#include "content/town/MuseumBuildingBuilder.h"
#include "content/town/SalesBuildingBuilder.h"
#include "content/town/ShredderBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "content/town/TownBlock.h"
#include "game/framework/save/SaveStateController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

Template TownTemplates::TownWithoutWorker() {
    return Template("TownWithoutWorker", [](GameObject& root) { BuildTown(root, false); });
}

Template TownTemplates::TownWithWorker() {
    return Template("TownWithWorker", [](GameObject& root) { BuildTown(root, true); });
}

void TownTemplates::BuildTown(GameObject& root, bool withWorker) {
    SaveStateController& scope = root.AddComponent<SaveStateController>();
    scope.objectSpawnInfos = ItemTemplates::SpawnInfos();
    root.AddComponent<TownSaveController>();
    TownController& town = root.AddComponent<TownController>();
    town.initialBuildings = {BuildingID::Sale};

    GameObject& floor = GameObject::Create("Floor", root.transform());
    floor.SetLayer(PlayerLayers::normalGround);
    constexpr float thickness = 1.0f;
    floor.transform().SetLocalPosition(Vector3(0.0f, -0.5f * thickness, 0.5f * (floorNearZ + floorFarZ)));
    floor.AddComponent<BoxCollider>().SetSize(
        Vector3(2.0f * floorHalfWidth, thickness, floorFarZ - floorNearZ));
    floor.AddComponent<MeshRenderer>(Material{"MatFloor", {}, floorColour});

    // The player faces the dig sites (+z) from the middle of the town.
    GameObject& start = GameObject::Create("PlayerStartingPoint", root.transform());
    start.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    town.playerStartingPoint = start.transform();

    BuildSalesBuilding(root);
    BuildSiftingBuilding(root);
    BuildShredderBuilding(root);
    BuildMuseumBuilding(root);
    scope.prePlacedSavableObjects = BuildBuildingUnlockSpots(root);

    if (withWorker) {
        // Stands in for the worker building until its own class comes: the kind the reveal rows name.
        GameObject& worker = GameObject::Create("WorkerBuilding", root.transform());
        worker.transform().SetLocalPosition(Vector3(-10.0f, 0.0f, -12.0f));
        worker.AddComponent<Building>().buildingID = BuildingID::Worker;
        TownBlock("WorkerHouse", worker, Vector3(0.0f, 1.25f, 0.0f), Vector3(4.0f, 2.5f, 3.0f),
                  workerHouseColour);
    }
}
