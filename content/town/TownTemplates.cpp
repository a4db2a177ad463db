#include "content/town/TownTemplates.h"

#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/BuildingUnlockSpotBuilder.h"
#include "content/town/MuseumBuildingBuilder.h"
#include "content/town/SalesBuildingBuilder.h"
#include "content/town/ShredderBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "content/town/TownBlock.h"
#include "content/town/UpgradeBuildingBuilder.h"
#include "content/town/WorkerBuildingBuilder.h"
#include "game/framework/save/SaveStateController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The floor's look in one mesh, every spot drawn once: paving slabs in two shades and the main road from
// the dig sites through the middle of the town just over them.
void BuildPaving(GameObject& floor) {
    using T = TownTemplates;
    constexpr float roadNearZ = -6.0f;
    const Vector2 min(-T::floorHalfWidth, T::floorNearZ), max(T::floorHalfWidth, T::floorFarZ);
    ShapeBuilder look;
    look.Paint(T::floorColour).Tiles(min, max, Vector2(2.5f, 2.5f), 0.0f, false, false);
    look.Paint(Palette::townPaving).Tiles(min, max, Vector2(2.5f, 2.5f), 0.0f, false, true);
    const float length = T::floorFarZ - roadNearZ;
    look.Paint(Palette::townRoad)
        .Box(Vector3(0.0f, 0.0f, roadNearZ + 0.5f * length), Vector3(4.0f, 0.02f, length));
    // The look is laid out in the town's space; the floor's origin is the middle of its box.
    ShapePart("Paving", floor, look.Build("TownPaving"), -floor.transform().localPosition(), Color::White());
}

}  // namespace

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
    // Disabled: the paving shows the floor instead of its box.
    floor.AddComponent<MeshRenderer>(Material{"MatFloor", {}, floorColour}).SetEnabled(false);
    BuildPaving(floor);

    // The player faces the dig sites (+z) from the middle of the town.
    GameObject& start = GameObject::Create("PlayerStartingPoint", root.transform());
    start.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    town.playerStartingPoint = start.transform();

    BuildSalesBuilding(root);
    BuildSiftingBuilding(root);
    BuildShredderBuilding(root);
    BuildMuseumBuilding(root);
    UpgradeBuildingBuilder::Build(root);
    scope.prePlacedSavableObjects = BuildBuildingUnlockSpots(root);

    if (withWorker) BuildWorkerBuilding(root);
}
