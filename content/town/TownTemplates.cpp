#include "content/town/TownTemplates.h"

#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/SalesBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "content/town/TownBlock.h"
#include "game/framework/save/SaveStateController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Paving slabs in two shades, and the main road from the dig sites through the middle of the town just
// over them; only seen.
void BuildRoad(GameObject& root) {
    using T = TownTemplates;
    ShapePart("Paving", root,
              ShapeBuilder()
                  .Tiles(Vector2(-T::floorHalfWidth, T::floorNearZ), Vector2(T::floorHalfWidth, T::floorFarZ),
                         Vector2(2.5f, 2.5f), 0.005f, false)
                  .Build("Paving"),
              Vector3(0.0f), Palette::townPaving);
    constexpr float nearZ = -6.0f;
    const float length = TownTemplates::floorFarZ - nearZ;
    ShapePart("Road", root, ShapeBuilder().Box(Vector3(0.0f), Vector3(4.0f, 0.02f, length)).Build("Road"),
              Vector3(0.0f, 0.0f, nearZ + 0.5f * length), Palette::townRoad);
}

}  // namespace

Template TownTemplates::TownWithoutWorker() {
    return Template("TownWithoutWorker", [](GameObject& root) { BuildTown(root, false); });
}

Template TownTemplates::TownWithWorker() {
    return Template("TownWithWorker", [](GameObject& root) { BuildTown(root, true); });
}

void TownTemplates::BuildTown(GameObject& root, bool withWorker) {
    root.AddComponent<SaveStateController>().objectSpawnInfos = ItemTemplates::SpawnInfos();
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
    BuildRoad(root);

    // The player faces the dig sites (+z) from the middle of the town.
    GameObject& start = GameObject::Create("PlayerStartingPoint", root.transform());
    start.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    town.playerStartingPoint = start.transform();

    BuildSalesBuilding(root);
    BuildSiftingBuilding(root);

    if (withWorker) {
        // Stands in for the worker building until its own class comes: the kind the reveal rows name.
        GameObject& worker = GameObject::Create("WorkerBuilding", root.transform());
        worker.transform().SetLocalPosition(Vector3(-10.0f, 0.0f, -12.0f));
        worker.AddComponent<Building>().buildingID = BuildingID::Worker;
        TownHouse("WorkerHouse", "WorkerRoof", worker, -2.0f, 2.0f, 1.5f, -1.5f, 2.5f, workerHouseColour,
                  Palette::workerHouseRoof);
        WorldLabel::BuildingName(worker, "WORKERS", Vector3(0.0f, 4.6f, 0.0f));
    }
}
