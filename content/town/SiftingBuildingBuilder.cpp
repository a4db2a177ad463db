#include "content/town/SiftingBuildingBuilder.h"

#include <type_traits>
#include <vector>

#include "content/powerups/PowerUpContent.h"
#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "content/tutorials/TutorialIndicators.h"

#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/BuildingGroundCollectableController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingPowerUpChecker.h"
#include "game/town/sifting/SiftingBuildingSaveController.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using VelkStack::StackDimension;

// West of the town's middle, across from the sales building; its areas face the dig sites (+z).
const Vector3 buildingPosition(-8.0f, 0.0f, 0.0f);

// The tank: an open box whose floor sits above the ground trigger, so what lies inside never touches it.
constexpr float tankFloorTop = 0.6f;
constexpr float tankWallHeight = 1.0f;
constexpr float tankInner = 1.8f;  // inner width and depth
constexpr float tankWall = 0.1f;

GameObject& Child(const char* name, GameObject& parent, Vector3 localPosition = Vector3(0.0f)) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

BoxCollider& Box(GameObject& object, Vector3 center, Vector3 size, bool trigger = false) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

template <class Area>
Area& TriggerArea(const char* name, GameObject& parent, Vector3 localPosition, Vector3 size) {
    GameObject& object = Child(name, parent, localPosition);
    Box(object, Vector3(0.0f, size.y * 0.5f, 0.0f), size, true);
    Area& area = object.AddComponent<Area>();
    GameObject& ring = Child("Ring", object);
    area.interactionAreaUIHolder = ring.transform();
    // Under the ring, so it grows while someone stands in the area.
    FloorMark(ring, Vector2(size.x, size.z),
              std::is_same_v<Area, WorkerInteractionArea> ? Palette::workerArea : Palette::playerArea);
    area.scaleUpWhenEntered = true;
    return area;
}

GameObject& BuildTank(GameObject& building, SiftingBuildingTankController& tank) {
    GameObject& body = Child("Tank", building);
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    const float floorCentre = tankFloorTop - 0.1f;
    const float wallCentre = tankFloorTop + tankWallHeight * 0.5f;
    const float wallOffset = (tankInner + tankWall) * 0.5f;
    const float outer = tankInner + 2.0f * tankWall;
    Box(body, Vector3(0.0f, floorCentre, 0.0f), Vector3(outer, 0.2f, outer));
    Box(body, Vector3(wallOffset, wallCentre, 0.0f), Vector3(tankWall, tankWallHeight, tankInner));
    Box(body, Vector3(-wallOffset, wallCentre, 0.0f), Vector3(tankWall, tankWallHeight, tankInner));
    Box(body, Vector3(0.0f, wallCentre, wallOffset), Vector3(outer, tankWallHeight, tankWall));
    Box(body, Vector3(0.0f, wallCentre, -wallOffset), Vector3(outer, tankWallHeight, tankWall));
    body.AddComponent<MeshRenderer>(Material{"MatTank", {}, SiftingBuildingColours::tank});
    tank.tankTransform = body.transform();
    // Under the body, so the opening rises as the tank grows.
    tank.topPoint =
        Child("TopPoint", body, Vector3(0.0f, tankFloorTop + tankWallHeight + 0.2f, 0.0f)).transform();
    // Not under the body: the items must neither shake nor stretch with it.
    tank.tankDirtsHolder = Child("TankDirtsHolder", building).transform();

    GameObject& particle = Child("OverloadingParticle", building, Vector3(0.0f, 2.0f, 0.0f));
    particle.SetActive(false);
    tank.overloadingParticle = particle;

    GameObject& ground = Child("TankGround", building);
    Box(ground, Vector3(0.0f, 0.1f, 0.0f), Vector3(5.0f, 0.2f, 5.0f), true);
    auto& groundController = ground.AddComponent<BuildingGroundCollectableController>();
    groundController.typeForCheck = CollectableItemType::Dirt;
    tank.groundCollectableController = groundController;
    return body;
}

void BuildOutput(GameObject& building, SiftingBuilding& sifting) {
    const Vector3 outputPosition(3.5f, 0.0f, 0.0f);
    GameObject& stackObject = Child("OutputStack", building, outputPosition);
    CollectableStack& stack = stackObject.AddComponent<CollectableStack>();
    stack.dimensions = {{StackDimension::Width, 2}, {StackDimension::Depth, 3}, {StackDimension::Height, 0}};
    stack.itemSize = Vector3(0.5f, 0.2f, 0.25f);  // the ingot
    stack.space = 0.02f;
    sifting.collectableStack = stack;
    sifting.outputPoint = Child("OutputPoint", building, Vector3(1.2f, 1.2f, 0.0f)).transform();

    GameObject& badge = Child("MaxBadge", building, outputPosition + Vector3(0.0f, 2.5f, 0.0f));
    CanvasGroup& group = badge.AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    auto& indicator = badge.AddComponent<CollectableStackMaxIndicator>();
    indicator.collectableStack = stack;
    indicator.canvasGroup = group;
    indicator.animateIndicator = true;
    sifting.collectableStackMaxIndicator = indicator;

    sifting.playerInteractionArea = TriggerArea<PlayerInteractionArea>(
        "OutputPlayerArea", building, outputPosition + Vector3(0.0f, 0.0f, 2.2f), Vector3(2.0f, 2.0f, 1.6f));
    sifting.workerInteractionArea = TriggerArea<WorkerInteractionArea>(
        "OutputWorkerArea", building, outputPosition + Vector3(2.2f, 0.0f, 0.0f), Vector3(1.6f, 2.0f, 2.0f));
}

// Every quality level the upgrade can give has its row; each quality wears its own material and is
// worth more than the one below.
std::vector<ProcessQualityLevelIngotInfoEntry> QualityTable() {
    return {
        {1, MaterialID::BronzeIngot, 0, 5},    {2, MaterialID::SilverIngot, 0, 8},
        {3, MaterialID::GoldIngot, 0, 12},     {4, MaterialID::DiamondIngot, 0, 18},
        {5, MaterialID::PlatinumIngot, 0, 25},
    };
}

// What makes it read as a sifting works, in one mesh: the machine house behind the tank and the output
// (clear of the power-up pad and of the workers' way to the tank's west side), the tank's stand, the
// sieve drum turning the dirt into ingots between the tank and the output, a chute to the output, a
// chimney, windows and a door on the side facing the areas; and the name over the roof. Only seen.
void BuildHouse(GameObject& building) {
    ShapeBuilder look;
    AddHouse(look, -1.5f, 5.5f, -4.5f, -8.0f, 4.0f, SiftingBuildingColours::walls,
             SiftingBuildingColours::roof);
    look.Paint(SiftingBuildingColours::roof)
        .Cylinder(Vector3(4.2f, 2.5f, -5.85f), 0.32f, 3.4f, Vector3(0.0f), 12);
    look.Paint(Palette::window);
    for (float x : {-0.3f, 1.2f, 2.8f, 4.3f}) look.Box(Vector3(x, 2.4f, -4.49f), Vector3(0.8f, 0.9f, 0.05f));
    look.Box(Vector3(2.0f, 0.7f, -4.49f), Vector3(1.2f, 1.4f, 0.05f));  // the door
    look.Paint(Palette::truckBumper)
        .TaperedBox(Vector3(0.0f), Vector2(1.9f, 1.9f), Vector2(1.6f, 1.6f), tankFloorTop - 0.2f)
        .Box(Vector3(1.15f, 0.4f, -1.8f), Vector3(0.15f, 0.8f, 0.15f))
        .Box(Vector3(2.55f, 0.4f, -1.8f), Vector3(0.15f, 0.8f, 0.15f))
        .Box(Vector3(3.1f, 0.6f, -0.9f), Vector3(0.5f, 0.08f, 1.6f), Vector3(-20.0f, 0.0f, 0.0f));
    const Vector3 across(0.0f, 0.0f, -90.0f);  // a cylinder lying along +x
    look.Paint(SiftingBuildingColours::tank)
        .Cylinder(Vector3(1.1f, 1.2f, -1.8f), 0.45f, 1.4f, across, 14)
        .Cylinder(Vector3(1.05f, 1.2f, -1.8f), 0.5f, 0.12f, across, 14)
        .Cylinder(Vector3(2.43f, 1.2f, -1.8f), 0.5f, 0.12f, across, 14);
    ShapePart("SiftingHouse", building, look.Build("SiftingLook"), Vector3(0.0f), Color::White());
    WorldLabel::BuildingName(building, "SIFTING", Vector3(2.0f, 6.2f, -6.25f));
}

}  // namespace

void BuildSiftingBuilding(GameObject& town) {
    FillSiftingBuilding(Child("SiftingBuilding", town, buildingPosition));
}

Template SiftingBuildingTemplate() {
    return Template("SiftingBuilding", [](GameObject& root) { FillSiftingBuilding(root); });
}

void FillSiftingBuilding(GameObject& building) {
    building.AddComponent<UpgradeTarget>().upgradeTargetID = "SiftingBuilding";
    building.AddComponent<SiftingBuildingSaveController>();
    SiftingBuildingTankController& tank = building.AddComponent<SiftingBuildingTankController>();
    SiftingBuilding& sifting = building.AddComponent<SiftingBuilding>();
    sifting.buildingID = BuildingID::Sifting;
    sifting.dirtAmountNeededForSifting = 1;
    sifting.collectionFrequency = 0.15f;
    sifting.processQualityLevelPoolTypeEntries = QualityTable();

    sifting.buildingCameraPoint = Child("CameraPoint", building, Vector3(6.0f, 9.0f, -8.0f)).transform();
    {
        // Looking down at the building from where it stands in the town's view.
        const Vector3 view = Vector3(6.0f, 11.0f, -10.0f);
        Transform& point = Child("TutorialCameraPoint", building, view).transform();
        point.SetLocalRotation(Math::LookRotation(Vector3(0.0f, 1.5f, 0.0f) - view));
        sifting.buildingCameraPointForTutorial = point;
    }
    sifting.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 4.0f, 0.0f)).transform();
    // Shown when its reveal step brings it into play.
    sifting.buildingTutorialIndicatorTemplate = TutorialIndicators::Arrow();

    BuildTank(building, tank);
    tank.acceptedTypes = {CollectableItemType::Dirt};
    tank.playerInteractionArea = TriggerArea<PlayerInteractionArea>(
        "TankPlayerArea", building, Vector3(0.0f, 0.0f, 2.5f), Vector3(2.2f, 2.0f, 1.6f));
    tank.workerInteractionArea = TriggerArea<WorkerInteractionArea>(
        "TankWorkerArea", building, Vector3(-2.5f, 0.0f, 0.0f), Vector3(1.6f, 2.0f, 2.2f));
    BuildOutput(building, sifting);
    BuildHouse(building);
    PlayerInteractionArea& upgradePad = ContentParts::PlayerArea("UpgradePad", building, Vector3(-3.5f, 0.0f, 3.5f),
                                                                 Vector3(2.0f, 2.0f, 2.0f));
    ContentParts::UpgradePad(building, upgradePad, Panel::Type::SiftingBuilding,
                             building.GetComponent<UpgradeTarget>());

    // The pad of the processing-speed power-up offer; hidden until the tank is crowded.
    GameObject& pad = Child("ProcessingSpeedPowerUpPad", building, Vector3(0.0f, 0.0f, -2.8f));
    pad.SetActive(false);
    PowerUpContent::OfferPad(pad, PowerUpID::SiftingBuildingProcessingSpeed, SpecialOfferType::SiftingProcessingSpeed);
    SiftingBuildingPowerUpChecker& checker = building.AddComponent<SiftingBuildingPowerUpChecker>();
    checker.durationForActivation = 30.0f;
    checker.durationForDeactivation = 15.0f;
    checker.powerUpPanelActivator = pad;
}
