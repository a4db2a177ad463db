/*
 * Builds the museum under the town: the hall, tables, signboard, cash desk, visitor routes, fences
 * and upgrade pad. BuildMuseumBuilding first creates the root and its components, then passes them
 * to helpers that create child objects and store references to them in those components. Positions
 * are in the building's own frame, and the fences copy that frame although they hang on the town.
 * Tables and visitors are not placed here; they are described as templates that the controllers
 * receive. The animator graphs are built once and shared.
 */
#include "content/town/MuseumBuildingBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/shapes/CharacterLook.h"
#include "content/shapes/Palette.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/LookToCamera.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/museum/Cashier.h"
#include "game/town/museum/Customer.h"
#include "game/town/museum/CustomerDespawner.h"
#include "game/town/museum/ExhibitionTable.h"
#include "game/town/museum/MuseumAreaFences.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/museum/MuseumBuildingCashDeskAreaController.h"
#include "game/town/museum/MuseumBuildingSaveController.h"
#include "game/town/museum/MuseumExhibitionTableController.h"
#include "game/town/museum/MuseumSignboardController.h"
#include "game/town/museum/TreasureSlot.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using VelkStack::StackDimension;

// On the town's east side, beyond the sales truck's round, its front (local +z) towards the town's middle
// (west); local +x runs north, towards the dig sites.
const Vector3 buildingPosition(25.0f, 0.0f, -3.0f);
// A local point (x, y, z) lands at town (25 - z, y, x - 3); the upgrade pad at (2, 0, 8) is at
// (17, 0, -1). "West" and "East" in object names below mean local -x and +x, which are south and
// north in the town.
const Quaternion buildingRotation = Math::Euler(0.0f, -90.0f, 0.0f);
// Tables are 1.8 wide, so this leaves 0.7 between neighbours.
constexpr float tableSpacing = 2.5f;
const Vector3 firstTablePlace(3.5f, 0.0f, -2.5f);
const Vector3 tableSize(1.8f, 0.9f, 0.8f);
// The table's front face is 0.4 from its centre, so the viewer stands 0.9 clear of it.
constexpr float viewDistance = 1.3f;  // from the table's centre to where its viewer stands
constexpr int pileCapacity = 60;

// Counted from the palette, so adding a shirt there adds a visitor template too. It is an int
// because VisitorColour needs signed arithmetic.
constexpr int visitorKinds = static_cast<int>(std::size(Palette::visitorShirts));

// Unlike ContentParts::Child this one takes a rotation as well, which the camera, queue and
// viewing points need.
GameObject& Child(const char* name, GameObject& parent, Vector3 localPosition = Vector3(0.0f),
                  Quaternion localRotation = Math::identity) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(localPosition);
    child.transform().SetLocalRotation(localRotation);
    return child;
}

// Yaw comes first, since most callers turn about y; Math::Euler takes x first. Facing(180) looks
// along local -z, and Facing(0, 30) looks along +z tilted 30 degrees down.
Quaternion Facing(float yDegrees, float xDegrees = 0.0f) {
    return Math::Euler(xDegrees, yDegrees, 0.0f);
}

// A solid box standing on object's ground, seen in colour: the window draws the collider's shape.
void SolidBlock(GameObject& object, Vector3 size, Color colour) {
    // The centre sits at half the height, so the object's origin is on the ground: the 0.9 high
    // table gets its centre at 0.45 and its top at 0.9.
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(Vector3(0.0f, 0.5f * size.y, 0.0f));
    object.AddComponent<MeshRenderer>(Material{"Mat" + object.name, {}, colour});
}

void BuildHall(GameObject& building) {
    // The floor covers x -6 to 8 and z -5 to 5, and the walls and pillars below are set on those
    // edges. A change of its size has to be carried over to them.
    TownBlock("MuseumFloor", building, Vector3(1.0f, 0.01f, 0.0f), Vector3(14.0f, 0.02f, 10.0f),
              MuseumBuildingColours::floor);
    // Low walls only: the follow camera looks over the back wall into the hall.
    TownBlock("MuseumBackWall", building, Vector3(1.0f, 0.4f, -5.0f), Vector3(14.0f, 0.8f, 0.3f),
              MuseumBuildingColours::walls);
    // Covers z -5 to 2, which leaves 2 to 5 open as the way in; visitors come through along z 4.
    TownBlock("MuseumWestWall", building, Vector3(-6.0f, 0.4f, -1.5f), Vector3(0.3f, 0.8f, 7.0f),
              MuseumBuildingColours::walls);
    // Covers z -5 to 0, so the side by the cash desk and money pile stays open.
    TownBlock("MuseumEastWall", building, Vector3(8.0f, 0.4f, -2.5f), Vector3(0.3f, 0.8f, 5.0f),
              MuseumBuildingColours::walls);
    for (const Vector3& corner : {Vector3(-6.0f, 0.0f, -5.0f), Vector3(8.0f, 0.0f, -5.0f),
                                  Vector3(-6.0f, 0.0f, 5.0f), Vector3(8.0f, 0.0f, 5.0f)}) {
        GameObject& pillar = TownBlock("MuseumPillar", building, corner + Vector3(0.0f, 1.5f, 0.0f),
                                       Vector3(0.5f, 3.0f, 0.5f), MuseumBuildingColours::pillars);
        // Placed from the pillar's centre: the pillar ends 1.5 above it and the cap, 0.2 thick,
        // rests on that from 1.5 to 1.7.
        TownBlock("MuseumPillarCap", pillar, Vector3(0.0f, 1.6f, 0.0f), Vector3(0.7f, 0.2f, 0.7f),
                  MuseumBuildingColours::walls);
    }
}

void BuildExhibition(GameObject& building, MuseumExhibitionTableController& exhibition) {
    exhibition.slotAmountInExhibitionTable = MuseumBuildingTemplates::slotsPerTable;
    exhibition.exhibitionTableTemplate = MuseumBuildingTemplates::ExhibitionTable();
    exhibition.firstExhibitionTablePoint =
        Child("FirstExhibitionTablePoint", building, firstTablePlace).transform();
    // The planters below use the same spacing and first place; if the two differ, a planter no
    // longer marks the place of its table.
    exhibition.distBetweenExhibitionTables = tableSpacing;
    exhibition.exhibitionTablesHolder = Child("ExhibitionTables", building).transform();
    // A planter stands on each table's place until the table comes.
    GameObject& planters = Child("Planters", building);
    // Places run towards local -x: the first is at x 3.5, the second at 1.0, the third at -1.5.
    for (int i = 0; i < MuseumBuildingTemplates::tablePlaces; ++i) {
        GameObject& planter = Child(("Planter" + std::to_string(i + 1)).c_str(), planters,
                                    firstTablePlace - Math::right * (tableSpacing * static_cast<float>(i)));
        SolidBlock(planter, Vector3(1.0f, 0.6f, 0.6f), MuseumBuildingColours::desk);
        TownBlock("PlanterLeaves", planter, Vector3(0.0f, 0.9f, 0.0f), Vector3(0.8f, 0.6f, 0.5f),
                  MuseumBuildingColours::planter);
        // Added in the order of the places, so index i in this list is the planter on place i.
        exhibition.museumObstaclesThatIntersectExhibitionTables.emplace_back(planter);
    }
    exhibition.cameraWaitingDurationWhenTreasureRevealed = 2.0f;
    // At the table row, 8.5 ahead, a line of sight falling at 30 degrees is about 1.1 high, just
    // over the 0.9 table tops.
    exhibition.treasureRevealCameraPoint =
        Child("TreasureRevealCameraPoint", building, Vector3(0.0f, 6.0f, -11.0f), Facing(0.0f, 30.0f))
            .transform();
    // The function fills the root it is given and starts the effect at once, so a copy needs no
    // separate call to play.
    exhibition.revealParticleTemplate = Template(
        "TreasureRevealParticle", [](GameObject& root) { root.AddComponent<ParticleSystem>().Play(); });
}

MuseumSignboardController& BuildSignboard(GameObject& building) {
    GameObject& board = Child("Signboard", building, Vector3(-4.5f, 3.0f, 4.8f));
    // Whichever way the camera comes, the price reads.
    board.AddComponent<LookToCamera>();
    // Set back 0.1 and 0.1 thick, so its face is at 0.05 and the text's canvas at 0 stands in
    // front of it.
    TownBlock("SignboardPanel", board, Vector3(0.0f, 0.0f, 0.1f), Vector3(2.4f, 1.0f, 0.1f),
              MuseumBuildingColours::signboard);
    TownBlock("SignboardPost", board, Vector3(0.0f, -1.5f, 0.1f), Vector3(0.2f, 2.0f, 0.2f),
              MuseumBuildingColours::pillars);
    // Read from the town's side: the canvas's forward points away from the camera there.
    GameObject& canvas = Child("SignboardCanvas", board);
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvas.AddComponent<RectTransform>().sizeDelta = Vector2(2.2f, 0.9f);
    GameObject& label = Child("PriceText", canvas);
    RectTransform& rect = label.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.sizeDelta = Vector2(2.0f, 0.8f);
    // The text stays unset here; the signboard controller gets it as priceText.
    Text& text = label.AddComponent<Text>();
    text.fontSize = 0.6f;
    text.raycastTarget = false;
    MuseumSignboardController& signboard = board.AddComponent<MuseumSignboardController>();
    signboard.priceText = text;
    signboard.signBoardChangeParticle = Child("SignboardParticle", board).AddComponent<ParticleSystem>();
    // A child of the building and not of the board: the board turns to the camera, and a point
    // under it would swing round with it. From here the 18 degree tilt meets the board, 7.8 ahead,
    // at about its own height of 3.
    signboard.cameraPointForSignboard =
        Child("SignboardCameraPoint", building, Vector3(-4.5f, 5.5f, -3.0f), Facing(0.0f, 18.0f)).transform();
    return signboard;
}

// The arrow is a child of the marker, so showing or hiding the marker takes the arrow with it. No
// place is given, so a marker starts at the building's origin.
GameObject& Marker(const char* name, GameObject& building) {
    GameObject& marker = Child(name, building);
    TownBlock("MarkerArrow", marker, Vector3(0.0f), Vector3(0.4f, 0.6f, 0.4f), Palette::queueFull);
    return marker;
}

void BuildCashDesk(GameObject& building, MuseumBuilding& museum) {
    GameObject& desk = Child("CashDesk", building, Vector3(5.0f, 0.0f, 2.0f));
    SolidBlock(desk, Vector3(1.8f, 1.0f, 0.7f), MuseumBuildingColours::desk);
    // On the front side of the desk, whose face is at z 2.35, and turned by 180 degrees to look at
    // it.
    museum.cashDeskQueueStartingPoint =
        Child("CashDeskQueueStartingPoint", building, Vector3(5.0f, 0.0f, 3.2f), Facing(180.0f)).transform();

    // Behind the desk, covering z 0.4 to 1.4; the desk's back is at 1.65, so the player can stand
    // there without touching it.
    PlayerInteractionArea& zone = ContentParts::PlayerArea(
        "CashDeskPlayerArea", building, Vector3(5.0f, 0.0f, 0.9f), Vector3(1.6f, 2.0f, 1.0f));
    museum.playerInteractionAreaCashDesk = zone;
    // PlayerArea has already set the holder, so it can be read as soon as the area is returned.
    museum.playerInteractionAreaUICashDesk = zone.interactionAreaUIHolder->gameObject();
    auto& deskCamera = desk.AddComponent<MuseumBuildingCashDeskAreaController>();
    deskCamera.playerInteractionAreaCashDesk = zone;
    // Tilted 32 degrees, the view has come down to about 1.0 when it reaches the desk 8 ahead,
    // which is the height of its top.
    deskCamera.cameraPointForCashDesk =
        Child("CashDeskCameraPoint", building, Vector3(5.0f, 6.0f, -6.0f), Facing(0.0f, 32.0f)).transform();

    // Stands inside the player's area and looks along +z, across the desk at the queue.
    GameObject& figure = Child("Cashier", building, Vector3(5.0f, 0.0f, 1.1f), Facing(0.0f));
    CharacterLook::Build(figure, Palette::cashierShirt, Palette::visitorTrousers);
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetController(MuseumBuildingTemplates::CashierAnimator());
    Cashier& cashier = figure.AddComponent<Cashier>();
    cashier.animator = animator;
    museum.cashier = cashier;

    // Beside the desk, on the player's side of it.
    GameObject& pileObject = Child("MoneyPile", building, Vector3(7.0f, 0.03f, 0.8f));
    CollectableStack& pile = pileObject.AddComponent<CollectableStack>();
    // Two across and three deep make six notes to a layer, so the capacity of 60 amounts to ten
    // layers.
    pile.dimensions = {{StackDimension::Width, 2}, {StackDimension::Depth, 3}, {StackDimension::Height, 0}};
    pile.itemSize = Vector3(0.5f, 0.05f, 0.25f);
    pile.space = 0.02f;
    pile.SetStackCapacity(pileCapacity);
    museum.moneyStack = pile;
    // Covers x 6.2 to 7.8, while the desk's area ends at 5.8, so collecting and serving have
    // separate places with 0.4 between them.
    museum.playerInteractionAreaMoneyCollection = ContentParts::PlayerArea(
        "MoneyCollectionArea", building, Vector3(7.0f, 0.0f, 1.0f), Vector3(1.6f, 2.0f, 1.8f));
}

void BuildVisitorWays(GameObject& building, MuseumBuilding& museum) {
    // Starts 2.5 outside the hall's edge at x -6. This point and the entrance queue's share z 4
    // and look along +x, so the way in is a straight line through the gap in the wall.
    museum.customerSpawnPoint =
        Child("CustomerSpawnPoint", building, Vector3(-8.5f, 0.0f, 4.0f), Facing(90.0f)).transform();
    museum.entranceQueueStartingPoint =
        Child("EntranceQueueStartingPoint", building, Vector3(-4.5f, 0.0f, 4.0f), Facing(90.0f)).transform();
    museum.customerHolder = Child("Visitors", building).transform();
    museum.customerSpawnFrequency = 3.0f;
    museum.distanceBetweenCustomersInQueue = 1.2f;
    // Makes one template for each shirt colour, with index 0 named "Visitor1".
    for (int i = 0; i < visitorKinds; ++i)
        museum.customerTemplates.push_back(MuseumBuildingTemplates::Visitor(i));

    // Out past the tables' east end, away from the way in and the desk's queue.
    const Vector3 exit(6.0f, 0.0f, -4.2f);
    // The walking goal and the despawner's trigger share one point, so a visitor who arrives
    // stands inside the trigger. Move them together, or arrivals may miss it.
    museum.customerDespawnPoint = Child("CustomerDespawnPoint", building, exit).transform();
    GameObject& despawner = Child("CustomerDespawner", building, exit);
    BoxCollider& trigger = despawner.AddComponent<BoxCollider>();
    // Reaches from x 5.4 to 6.6, while the first table ends at 4.4, so visitors looking at
    // treasures stay out of it.
    trigger.SetSize(Vector3(1.2f, 2.0f, 1.2f));
    trigger.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    trigger.SetIsTrigger(true);
    despawner.AddComponent<CustomerDespawner>();

    GameObject& entranceMarker = Marker("EntranceQueueFullMarker", building);
    museum.maxQueueCapIndicatorForEntrance = entranceMarker;
    museum.maxQueueCapIndicatorForExit = Marker("CashDeskQueueFullMarker", building);
}

// The plot's fences, under the town root so the closed ones show while the museum is hidden.
void BuildFences(GameObject& town) {
    // Same position and rotation as the building, so the blocks below use the hall's coordinates.
    // Front and sides stand half a unit outside the floor.
    GameObject& closed = Child("MuseumPlotFences", town, buildingPosition, buildingRotation);
    closed.AddComponent<MuseumAreaFences>().showOnMuseumReveal = false;
    TownBlock("PlotFenceFront", closed, Vector3(1.0f, 0.5f, 5.5f), Vector3(14.0f, 0.15f, 0.1f),
              MuseumBuildingColours::fence);
    TownBlock("PlotFenceWest", closed, Vector3(-6.5f, 0.5f, 0.0f), Vector3(0.1f, 0.15f, 11.0f),
              MuseumBuildingColours::fence);
    TownBlock("PlotFenceEast", closed, Vector3(8.5f, 0.5f, 0.0f), Vector3(0.1f, 0.15f, 11.0f),
              MuseumBuildingColours::fence);

    GameObject& rails = Child("MuseumRails", town, buildingPosition, buildingRotation);
    // The opposite setting to the closed fences: one group goes with the hidden museum, the other
    // with the revealed one.
    rails.AddComponent<MuseumAreaFences>().showOnMuseumReveal = true;
    // Along the front between the way in and the desk's queue.
    TownBlock("MuseumRailFront", rails, Vector3(0.75f, 0.45f, 5.3f), Vector3(6.5f, 0.1f, 0.1f),
              MuseumBuildingColours::fence);
}

}  // namespace

Template MuseumBuildingTemplates::ExhibitionTable() {
    // The root's origin is on the ground under the table's middle. Inside this member function the
    // plain name ExhibitionTable means the function itself, so the component is written with a
    // leading "::".
    return Template("ExhibitionTable", [](GameObject& root) {
        SolidBlock(root, tableSize, MuseumBuildingColours::table);
        ::ExhibitionTable& table = root.AddComponent<::ExhibitionTable>();
        // In front of the table and turned by 180 degrees, so a visitor standing here looks back
        // at it.
        table.viewPoint =
            Child("ViewPoint", root, Vector3(0.0f, 0.0f, viewDistance), Facing(180.0f)).transform();
        table.cameraPoint =
            Child("CameraPoint", root, Vector3(0.0f, 3.0f, 3.5f), Facing(180.0f, 35.0f)).transform();
        // The table's width is shared out evenly and each slot takes the middle of its share.
        // Three slots, for example, would give a pitch of 0.6 and x values of -0.6, 0 and 0.6; a
        // single one would sit at 0.
        const float pitch = tableSize.x / static_cast<float>(slotsPerTable);
        for (int i = 0; i < slotsPerTable; ++i) {
            const float x = -0.5f * tableSize.x + pitch * (static_cast<float>(i) + 0.5f);
            GameObject& slotObject =
                Child(("TreasureSlot" + std::to_string(i + 1)).c_str(), root, Vector3(x, tableSize.y, 0.0f));
            TreasureSlot& slot = slotObject.AddComponent<TreasureSlot>();
            // Hangs on the slot, so it moves sideways with it. At 35 degrees down, its view passes
            // about 0.1 above the slot's origin.
            slot.cameraPoint =
                Child("CameraPoint", slotObject, Vector3(0.0f, 1.5f, 2.0f), Facing(180.0f, 35.0f))
                    .transform();
            table.treasureSlots.emplace_back(slot);
        }
    });
}

Color MuseumBuildingTemplates::VisitorColour(int index) {
    // The remainder of a negative int is negative in C++, hence the added visitorKinds and second
    // remainder. With four shirts, -1 becomes 3 and 5 becomes 1, so no index leaves the array.
    return Palette::visitorShirts[static_cast<std::size_t>(((index % visitorKinds) + visitorKinds) %
                                                           visitorKinds)];
}

Template MuseumBuildingTemplates::Visitor(int index) {
    const Color colour = VisitorColour(index);
    // The colour is captured by value because the template can run this function after Visitor has
    // returned. The name uses the unwrapped index, so an index past the last shirt repeats a
    // colour under a new name.
    return Template("Visitor" + std::to_string(index + 1), [colour](GameObject& root) {
        CapsuleCollider& body = root.AddComponent<CapsuleCollider>();
        // Clear of the floor it walks on, so standing there costs the physics nothing.
        body.SetRadius(0.3f);
        // Around a centre of 1.0 this covers 0.25 to 1.75, which leaves the gap above the floor
        // and still lies within the despawner's box of 0 to 2.
        body.SetHeight(1.5f);
        body.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        body.SetIsTrigger(true);  // the despawner sees it; nobody bumps into it
        NavMeshAgent& agent = root.AddComponent<NavMeshAgent>();
        agent.radius = 0.05f;  // visitors queue close and never push one another
        agent.avoidancePriority = 99;
        CharacterLook::Build(root, colour, Palette::visitorTrousers);
        GameObject& model = Child("Model", root);
        Animator& animator = model.AddComponent<Animator>();
        animator.SetController(VisitorAnimator());
        Customer& customer = root.AddComponent<Customer>();
        // At chest height and 0.3 forward, which is the capsule's radius, so it lies on the body's
        // front.
        customer.pocketPoint = Child("PocketPoint", root, Vector3(0.0f, 1.0f, 0.3f)).transform();
        customer.animator = animator;
    });
}

std::shared_ptr<const AnimatorController> MuseumBuildingTemplates::VisitorAnimator() {
    // A function's static is initialised once, on the first call, so visitors share one graph. It
    // is held as const because a change would show on all of them.
    static const std::shared_ptr<const AnimatorController> graph = [] {
        using Mode = AnimatorConditionMode;
        auto visitor = std::make_shared<AnimatorController>("Visitor");
        // The two bools stay as set and describe what the visitor is doing; givemoney is a
        // trigger, used up by the transition it starts. Conditions below refer to these names as
        // strings, so rename them together.
        visitor->AddBool("walk").AddBool("looking").AddTrigger("givemoney");
        visitor->AddState("Idle", AnimationClip("Idle", 2.0f, true));
        visitor->AddState("Walk", AnimationClip("Walk", 0.8f, true));
        visitor->AddState("Look", AnimationClip("Look", 2.0f, true));
        visitor->AddState("GiveMoney", AnimationClip("GiveMoney", 0.5f, false));
        visitor->defaultState = "Idle";
        visitor->AddAnyStateTransition("GiveMoney").When(Mode::If, "givemoney");
        // The clip does not loop, and an exit time of 1 lets it play through its 0.5 seconds
        // first. From Idle the bools then lead on to Walk or Look.
        visitor->AddTransition("GiveMoney", "Idle").ExitTime(1.0f);
        visitor->AddTransition("Idle", "Walk").When(Mode::If, "walk");
        visitor->AddTransition("Walk", "Idle").When(Mode::IfNot, "walk");
        visitor->AddTransition("Idle", "Look").When(Mode::If, "looking");
        // Look can go straight to Walk, but Walk reaches Look by way of Idle, once walk is false
        // and looking is true.
        visitor->AddTransition("Look", "Walk").When(Mode::If, "walk");
        visitor->AddTransition("Look", "Idle").When(Mode::IfNot, "looking");
        return std::shared_ptr<const AnimatorController>(visitor);
    }();
    return graph;
}

// Shared in the same way as the visitors' graph. One bool drives both directions, so the cashier
// stays Busy for as long as it is set.
std::shared_ptr<const AnimatorController> MuseumBuildingTemplates::CashierAnimator() {
    static const std::shared_ptr<const AnimatorController> graph = [] {
        using Mode = AnimatorConditionMode;
        auto cashier = std::make_shared<AnimatorController>("Cashier");
        cashier->AddBool("busy");
        cashier->AddState("Idle", AnimationClip("Idle", 2.0f, true));
        cashier->AddState("Busy", AnimationClip("Busy", 1.0f, true));
        cashier->defaultState = "Idle";
        cashier->AddTransition("Idle", "Busy").When(Mode::If, "busy");
        cashier->AddTransition("Busy", "Idle").When(Mode::IfNot, "busy");
        return std::shared_ptr<const AnimatorController>(cashier);
    }();
    return graph;
}

void BuildMuseumBuilding(GameObject& town) {
    GameObject& building = Child("MuseumBuilding", town, buildingPosition, buildingRotation);
    // Added before the rest because the upgrade pad at the end looks this component up on the
    // building.
    building.AddComponent<UpgradeTarget>().upgradeTargetID = "MuseumBuilding";
    building.AddComponent<MuseumBuildingSaveController>();
    MuseumExhibitionTableController& exhibition = building.AddComponent<MuseumExhibitionTableController>();
    MuseumBuilding& museum = building.AddComponent<MuseumBuilding>();
    museum.buildingID = BuildingID::Museum;
    museum.initialTreasureID = TreasureID::HumanBust1;
    museum.moneyCollectionFrequency = 0.1f;
    museum.customerMoneyGiveDuration = 0.2f;

    // The view comes down to the floor near z 2, in the front half of the hall; the tutorial's
    // point is higher and steeper but meets the floor at about the same place.
    museum.buildingCameraPoint =
        Child("CameraPoint", building, Vector3(0.0f, 10.0f, -10.0f), Facing(0.0f, 40.0f)).transform();
    museum.buildingCameraPointForTutorial =
        Child("TutorialCameraPoint", building, Vector3(0.0f, 11.0f, -9.0f), Facing(0.0f, 45.0f)).transform();
    museum.buildingTutorialIndicatorPoint =
        Child("TutorialIndicatorPoint", building, Vector3(0.0f, 4.0f, 0.0f)).transform();
    museum.buildingTutorialIndicatorTemplate = Template("MuseumTutorialIndicator", [](GameObject& root) {
        TownBlock("IndicatorArrow", root, Vector3(0.0f), Vector3(0.6f, 1.0f, 0.6f), Palette::indicator);
    });
    museum.tutorialWaitingDuration = 2.0f;

    BuildHall(building);
    WorldLabel::BuildingName(building, "MUSEUM", Vector3(1.0f, 4.5f, 0.0f));
    BuildExhibition(building, exhibition);
    MuseumSignboardController& signboard = BuildSignboard(building);
    // Both controllers get the same signboard, so it has to be built before either reference is
    // set.
    museum.museumSignboardController = signboard;
    exhibition.signboardController = signboard;
    BuildCashDesk(building, museum);
    BuildVisitorWays(building, museum);
    BuildFences(town);
    // Out in front of the plot's fence, clear of the sales truck's round.
    PlayerInteractionArea& pad = ContentParts::PlayerArea("UpgradePad", building, Vector3(2.0f, 0.0f, 8.0f),
                                                          Vector3(2.0f, 2.0f, 2.0f));
    // The building's own UpgradeTarget goes in, so the panel lists the museum's upgrades and not
    // the player's.
    ContentParts::UpgradePad(building, pad, Panel::Type::MuseumBuilding,
                             building.GetComponent<UpgradeTarget>());
}
