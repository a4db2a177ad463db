#include "content/town/SalesBuildingBuilder.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/MoneyStackCreator.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesBuildingSaveController.h"
#include "game/town/sales/SalesBuildingUpgradeAreaUIHolderController.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "game/town/sales/SalesTruckTailgateController.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/paths/PathCreator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace {

using VelkStack::StackDimension;

// Where the building stands in the town, and the truck's place at it.
const Vector3 buildingPosition(14.0f, 0.0f, 0.0f);
constexpr int exchangeSpeedLevels = 5;
constexpr int sellCapacityLevels = 10;
constexpr float bumperStepPerLevel = 0.25f;  // the bed grows by this per level (its controller's step)

GameObject& Child(const char* name, GameObject& parent, Vector3 localPosition = Vector3(0.0f)) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

template <class Area>
Area& TriggerArea(const char* name, GameObject& parent, Vector3 localPosition, Vector3 size) {
    GameObject& object = Child(name, parent, localPosition);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
    box.SetIsTrigger(true);
    Area& area = object.AddComponent<Area>();
    GameObject& ring = Child("Ring", object);
    area.interactionAreaUIHolder = ring.transform();
    // Under the ring, so it grows while someone stands in the area.
    FloorMark(ring, Vector2(size.x, size.z),
              std::is_same_v<Area, WorkerInteractionArea> ? Palette::workerArea : Palette::playerArea);
    area.scaleUpWhenEntered = true;
    return area;
}

CollectableStack& Stack(const char* name, GameObject& parent, Vector3 localPosition,
                        std::vector<VelkStack::StackDimensionLimitEntry> dimensions, Vector3 itemSize) {
    CollectableStack& stack = Child(name, parent, localPosition).AddComponent<CollectableStack>();
    stack.dimensions = std::move(dimensions);
    stack.itemSize = itemSize;
    stack.space = 0.02f;
    return stack;
}

// A cab with its windscreen and side windows, for each of the truck's fronts.
std::shared_ptr<Mesh> TruckFront() {
    return ShapeBuilder::Shared("TruckFront", [] {
        ShapeBuilder front;
        front.Paint(SalesBuildingColours::truckCab).Box(Vector3(0.0f, 1.1f, 0.2f), Vector3(1.8f, 1.5f, 1.4f));
        return front.Paint(Palette::window)
            .Box(Vector3(0.0f, 1.35f, 0.91f), Vector3(1.5f, 0.6f, 0.04f))
            .Box(Vector3(-0.91f, 1.35f, 0.3f), Vector3(0.04f, 0.6f, 0.9f))
            .Box(Vector3(0.91f, 1.35f, 0.3f), Vector3(0.04f, 0.6f, 0.9f));
    });
}

// The chassis under the load's front with both axles and their wheels.
std::shared_ptr<Mesh> TruckBody() {
    return ShapeBuilder::Shared("TruckBody", [] {
        ShapeBuilder body;
        body.Paint(SalesBuildingColours::truckBed).Box(Vector3(0.0f, 0.55f, 0.1f), Vector3(1.8f, 0.5f, 2.2f));
        body.Paint(SalesBuildingColours::wheels);
        const Vector3 across(0.0f, 0.0f, 90.0f);  // a cylinder lying along -x
        for (float z : {-1.4f, 2.0f}) {
            body.Cylinder(Vector3(-0.7f, 0.32f, z), 0.32f, 0.28f, across, 14)
                .Cylinder(Vector3(0.98f, 0.32f, z), 0.32f, 0.28f, across, 14);
        }
        return body;
    });
}

SalesTruckMovementController& BuildTruck(GameObject& building, SalesBuilding& sales) {
    GameObject& truck = Child("Truck", building);
    SalesTruckMovementController& movement = truck.AddComponent<SalesTruckMovementController>();
    movement.exchangePointDistanceAlongPath = 0.5f;
    movement.distOffsetRotation = 1.0f;

    GameObject& fronts = Child("Fronts", truck, Vector3(0.0f, 0.0f, 2.0f));
    movement.truckFrontsHolder = fronts.transform();
    for (int level = 1; level <= exchangeSpeedLevels; ++level) {
        GameObject& front = Child(("Front" + std::to_string(level)).c_str(), fronts);
        front.SetActive(level == 1);
        movement.truckFronts.emplace_back(front);
        ShapePart("TruckCab", front, TruckFront(), Vector3(0.0f), Color::White());
    }
    ShapePart("TruckChassis", truck, TruckBody(), Vector3(0.0f), Color::White());

    // The load lies just over the board. Its back metre is the bed, which stretches backwards with the
    // sell capacity: at scale 1 + step x level its end meets the bumper's point for that level.
    GameObject& bed = Child("Bed", truck, Vector3(0.0f, 0.0f, -1.0f));
    movement.truckBed = bed.transform();
    TownBlock("TruckBed", bed, Vector3(0.0f, 0.55f, -0.5f), Vector3(1.8f, 0.5f, 1.0f),
              SalesBuildingColours::truckBed);
    GameObject& bumper = Child("Bumper", truck, Vector3(0.0f, 0.0f, -2.0f));
    movement.truckBumperPartsHolder = bumper.transform();
    TownBlock("TruckBumper", bumper, Vector3(0.0f, 0.35f, -0.1f), Vector3(1.9f, 0.25f, 0.2f),
              SalesBuildingColours::bumper);
    GameObject& bumperPoints = Child("BumperPoints", truck);
    for (int level = 2; level <= sellCapacityLevels; ++level) {
        const float z = -2.0f - bumperStepPerLevel * static_cast<float>(level);
        GameObject& point =
            Child(("BumperLevel" + std::to_string(level)).c_str(), bumperPoints, Vector3(0.0f, 0.0f, z));
        movement.truckBackBumperUpgradePoints.emplace_back(point.transform());
    }

    // Hinged at the bed's back edge: opening turns it down and away from the bed.
    GameObject& tailgate = Child("Tailgate", bumper, Vector3(0.0f, 0.55f, 0.0f));
    TownBlock("TruckTailgate", tailgate, Vector3(0.0f, 0.25f, 0.0f), Vector3(1.8f, 0.5f, 0.08f),
              SalesBuildingColours::tailgate);
    truck.AddComponent<SalesTruckTailgateController>().truckTailgate = tailgate.transform();

    // Ingots lie two wide and five deep on the bed, in layers; the money pile sits on the same bed.
    const Vector3 ingotSize(0.4f, 0.2f, 0.3f);
    sales.salesStack = Stack(
        "Load", truck, Vector3(0.3f, 0.8f, -1.6f),
        {{StackDimension::Width, 2}, {StackDimension::Depth, 5}, {StackDimension::Height, 0}}, ingotSize);
    CollectableStack& pile =
        Stack("MoneyPile", truck, Vector3(0.3f, 0.8f, -1.6f),
              {{StackDimension::Width, 2}, {StackDimension::Depth, 5}, {StackDimension::Height, 0}},
              Vector3(0.4f, 0.05f, 0.3f));
    pile.SetStackCapacity(2000);
    sales.moneyStack = pile;
    return movement;
}

void BuildPath(GameObject& building, SalesTruckMovementController& truck) {
    // Round the back of the building and home again, on the town's floor; at the end the truck jumps back
    // to its place.
    PathCreator& path = Child("TruckPath", building).AddComponent<PathCreator>();
    path.SetPolyline({Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 8.0f), Vector3(5.0f, 0.0f, 8.0f),
                      Vector3(5.0f, 0.0f, -16.0f), Vector3(-3.0f, 0.0f, -16.0f),
                      Vector3(-3.0f, 0.0f, -8.0f)});
    truck.salesTruckPath = path;
}

// The shop inside the truck's round, behind the sale areas; only seen. Low enough that the camera
// behind a player at the sale areas still sees the player over it.
void BuildHouse(GameObject& building) {
    // The details stand off the middle of the shop's footprint.
    const Vector3 centre(1.15f, 0.0f, -11.75f);
    ShapeBuilder look;
    AddHouse(look, -1.5f, 3.8f, -9.0f, -14.5f, 3.5f, SalesBuildingColours::walls, SalesBuildingColours::roof);
    // A striped awning and a shop window facing the truck, a coin sign on the ridge.
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float x = -2.2f + 0.88f * static_cast<float>(stripe);
        look.Paint(stripe % 2 == 0 ? SalesBuildingColours::roof : Palette::noteBand)
            .Box(centre + Vector3(x, 2.65f, 3.2f), Vector3(0.88f, 0.08f, 1.0f), Vector3(20.0f, 0.0f, 0.0f));
    }
    look.Paint(Palette::window)
        .Box(centre + Vector3(-1.0f, 1.55f, 2.76f), Vector3(1.6f, 1.1f, 0.05f))
        .Box(centre + Vector3(1.3f, 1.2f, 2.76f), Vector3(1.0f, 1.9f, 0.05f));
    look.Paint(Palette::gateKey)
        .Cylinder(centre + Vector3(0.0f, 6.15f, -0.1f), 0.7f, 0.15f, Vector3(90.0f, 0.0f, 0.0f), 18);
    ShapePart("SalesHouse", building, look.Build("SalesLook"), Vector3(0.0f), Color::White());
    WorldLabel::BuildingName(building, "SALES", Vector3(1.15f, 6.4f, -11.75f));
}

}  // namespace

void BuildSalesBuilding(GameObject& town) {
    FillSalesBuilding(Child("SalesBuilding", town, buildingPosition));
}

Template SalesBuildingTemplate() {
    return Template("SalesBuilding", [](GameObject& root) { FillSalesBuilding(root); });
}

void FillSalesBuilding(GameObject& building) {
    building.AddComponent<UpgradeTarget>().upgradeTargetID = "SalesBuilding";
    building.AddComponent<MoneyStackCreator>();
    building.AddComponent<StateController>();
    SalesBuilding& sales = building.AddComponent<SalesBuilding>();
    sales.buildingID = BuildingID::Sale;
    // Dirt too: the first loads leave before the sifting building is there (its reveal waits for the
    // truck's first departure).
    sales.acceptedCollectableTypes = {CollectableItemType::Ingot, CollectableItemType::Gem,
                                      CollectableItemType::Dirt};
    building.AddComponent<SalesBuildingSaveController>();

    sales.buildingCameraPoint = Child("CameraPoint", building, Vector3(-6.0f, 9.0f, -8.0f)).transform();
    sales.buildingCameraPointForTutorial =
        Child("TutorialCameraPoint", building, Vector3(-6.0f, 11.0f, -10.0f)).transform();
    sales.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 4.0f, -3.0f)).transform();

    SalesTruckMovementController& truck = BuildTruck(building, sales);
    sales.salesTruckMovementController = truck;
    BuildPath(building, truck);
    BuildHouse(building);

    sales.playerInteractionAreaForSale = TriggerArea<PlayerInteractionArea>(
        "SaleArea", building, Vector3(0.0f, 0.0f, -4.0f), Vector3(2.5f, 2.0f, 2.0f));
    sales.workerInteractionAreaForSale = TriggerArea<WorkerInteractionArea>(
        "WorkerSaleArea", building, Vector3(2.5f, 0.0f, -4.0f), Vector3(2.0f, 2.0f, 2.0f));

    PlayerInteractionArea& pad = TriggerArea<PlayerInteractionArea>(
        "UpgradePad", building, Vector3(-4.0f, 0.0f, -4.0f), Vector3(2.0f, 2.0f, 2.0f));
    sales.playerInteractionAreaForUpgrade = pad;
    ContentParts::UpgradePad(building, pad, Panel::Type::SalesBuilding, building.GetComponent<UpgradeTarget>());
    GameObject& labels = Child("PadLabels", pad.gameObject(), Vector3(0.0f, 0.05f, 0.0f));
    auto& labelHolder = labels.AddComponent<SalesBuildingUpgradeAreaUIHolderController>();
    labelHolder.upgradeText = Child("UpgradeText", labels);
    labelHolder.waitForTruckText = Child("WaitForTruckText", labels);
    sales.upgradeAreaUIHolderController = labelHolder;

    GameObject& capacityLabel = Child("CapacityLabel", building, Vector3(0.0f, 3.0f, -1.0f));
    Text& text = WorldLabel::On(capacityLabel, WorldLabel::valueFontSize);
    auto& indicator = capacityLabel.AddComponent<CollectableStackCapacityIndicator>();
    indicator.collectableStack = sales.salesStack;
    indicator.capacityIndicatorText = text;
    sales.salesStackCapacityIndicator = indicator;
}
