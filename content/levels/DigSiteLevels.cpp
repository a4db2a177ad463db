/*
 * Holds the table of dig levels and turns an entry into a template that builds the whole level
 * under one root. The table is made once, on the first call of All(). Build lays the floor round
 * the grounds, then makes the grounds with their trucks and kerbs, then places the buried items by
 * the grounds' positions, and adds gate, money pile, treasures, dynamite stations and the exit. On
 * the way it collects the objects whose state is saved in one list and hands that to the level's
 * save scope near the end, so whatever belongs in the list has to be made before that.
 */
#include "content/levels/DigSiteLevels.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/ground/GroundMeshBuilder.h"
#include "content/items/ItemTemplates.h"
#include "content/levels/DynamiteStations.h"
#include "content/levels/LevelGates.h"
#include "content/levels/LevelTreasures.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/town/TownTemplates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableAreaTriggerController.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "game/gameplay/ground/DiggableGroundFillController.h"
#include "game/gameplay/ground/DiggableGroundSeparator.h"
#include "game/gameplay/ground/DiggableGroundShaderController.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

// Softer ground is lighter; the colour also tints the dig particles.
constexpr Color soil = Palette::soil;
constexpr Color clay = Palette::clay;
constexpr Color gravel = Palette::gravel;
constexpr Color rock = Palette::rock;

Color ColourFor(int hardness) {
    switch (hardness) {
        case 0:
            return soil;
        case 1:
            return clay;
        case 2:
            return gravel;
        // Takes 3 and any other number, so an unexpected hardness shows as rock.
        default:
            return rock;
    }
}

// Grounds of one level stand side by side along x, centred, with a 2 m walkway between them.
std::vector<DigSiteGround> Row(const std::vector<int>& hardnesses, float halfExtent) {
    std::vector<DigSiteGround> grounds;
    // Two grounds of half extent 2.5 have a pitch of 7 and centres at -3.5 and 3.5; their inner
    // edges lie at -1 and 1, which leaves the 2 m walkway. Three of half extent 3 stand at -8, 0
    // and 8.
    const float pitch = 2.0f * halfExtent + 2.0f;
    const float first = -0.5f * pitch * static_cast<float>(hardnesses.size() - 1);
    for (std::size_t i = 0; i < hardnesses.size(); ++i) {
        DigSiteGround ground;
        // Area ids count from 1, while the ground index of a buried item counts from 0: index 0
        // means area 1.
        ground.areaId = static_cast<int>(i) + 1;
        ground.centre = Vector3(first + pitch * static_cast<float>(i), 0.0f, DigSiteLevels::groundBandZ);
        ground.halfExtent = halfExtent;
        ground.hardness = hardnesses[i];
        ground.colour = ColourFor(hardnesses[i]);
        grounds.push_back(ground);
    }
    return grounds;
}

// A buried entry gives the kind, the index of its ground, the offset from that ground's centre,
// the depth and the value. Its place in the list goes into its save guid, so inserting or
// reordering entries shifts the guids and ties stored state to other items; add new ones at the
// end.
std::vector<DigSiteLevel> MakeLevels() {
    using Pools::Types;
    std::vector<DigSiteLevel> levels;
    // The first level is the smallest: its first change comes after about ten minutes of play.
    levels.push_back(
        {1,
         "Beach",
         Row({0, 0}, 2.5f),
         {{Types::Junk, 0, {1.0f, 0.5f}, 0.45f, 1},
          {Types::GateKey, 1, {1.0f, 0.5f}, 0.5f, 1},
          {Types::Money, 1, {-1.0f, -0.5f}, 0.45f, 25}}});
    levels.push_back({2,
                      "Quarry",
                      Row({0, 1}, 3.0f),
                      {{Types::Junk, 0, {0.0f, 1.0f}, 0.45f, 1},
                       {Types::GateKey, 1, {1.0f, 0.0f}, 0.5f, 1},
                       {Types::Money, 1, {-1.0f, -1.0f}, 0.45f, 40}}});
    levels.push_back({3,
                      "Canyon",
                      Row({1, 1, 2}, 3.0f),
                      {{Types::Junk, 0, {0.5f, 0.5f}, 0.45f, 1},
                       {Types::Junk, 2, {-1.0f, 1.0f}, 0.5f, 1},
                       {Types::GateKey, 1, {0.0f, 0.0f}, 0.5f, 1},
                       {Types::Money, 2, {1.0f, -1.0f}, 0.45f, 60}}});
    levels.push_back({4,
                      "Glacier",
                      Row({1, 2, 2}, 3.0f),
                      {{Types::Junk, 1, {0.0f, 0.5f}, 0.5f, 1},
                       {Types::Junk, 2, {1.0f, -1.0f}, 0.5f, 1},
                       {Types::GateKey, 0, {-1.0f, 0.0f}, 0.5f, 1},
                       {Types::Money, 0, {1.0f, 1.0f}, 0.45f, 80}}});
    levels.push_back({5,
                      "Volcano",
                      Row({2, 2, 3}, 3.0f),
                      {{Types::Junk, 0, {1.0f, 0.0f}, 0.5f, 1},
                       {Types::Junk, 1, {-1.0f, -1.0f}, 0.5f, 1},
                       {Types::Junk, 2, {0.0f, 1.0f}, 0.6f, 1},
                       {Types::GateKey, 2, {-1.0f, 0.5f}, 0.6f, 1},
                       {Types::Money, 1, {1.0f, 1.0f}, 0.5f, 120}}});
    // Runs when all five levels are in the list and before anyone can see it, since All() hands it
    // out as const.
    LevelGates::AddGatedAreas(levels);
    return levels;
}

GameObject& FloorPiece(Transform& parent, float minX, float maxX, float minZ, float maxZ) {
    GameObject& floor = GameObject::Create("Floor", parent);
    floor.SetLayer(PlayerLayers::normalGround);
    constexpr float thickness = 1.0f;
    // Half a thickness down puts the top of the box at local height 0, level with the undug
    // grounds.
    floor.transform().SetLocalPosition(
        Vector3(0.5f * (minX + maxX), -0.5f * thickness, 0.5f * (minZ + maxZ)));
    floor.AddComponent<BoxCollider>().SetSize(Vector3(maxX - minX, thickness, maxZ - minZ));
    // Disabled: the grass below shows the floor instead of its box.
    floor.AddComponent<MeshRenderer>(Material{"MatFloor", {}, Palette::siteFloor}).SetEnabled(false);
    // Grass mown in stripes, one pattern across the level, every spot drawn once. Laid out in the level's
    // space.
    const Vector2 min(minX, minZ), max(maxX, maxZ);
    // The tiles are laid out in level coordinates, but the part hangs under a floor piece that has
    // been moved. Passing the negated position of the piece cancels that, so the stripes run on
    // from one piece to the next.
    ShapeBuilder look;
    look.Paint(Palette::siteFloor).Tiles(min, max, Vector2(2.0f, 2.0f), 0.0f, true, false);
    look.Paint(Palette::siteStripes).Tiles(min, max, Vector2(2.0f, 2.0f), 0.0f, true, true);
    ShapePart("Grass", floor, look.Build("Grass"), -floor.transform().localPosition(), Color::White());
    return floor;
}

// The walkable floor of the level with openings where the grounds lie, so the probe meets the dug
// surface and not a floor over it: strips across the level between the grounds' near and far edges,
// each cut where a ground spans the whole strip.
void BuildFloor(Transform& parent, const std::vector<DigSiteGround>& grounds) {
    using L = DigSiteLevels;
    std::vector<float> edges{L::floorNearZ, L::floorFarZ};
    for (const DigSiteGround& ground : grounds) {
        // An edge beyond the floor is pulled back to its border, so no strip reaches outside the
        // floor.
        edges.push_back(std::clamp(ground.centre.z - ground.halfExtent, L::floorNearZ, L::floorFarZ));
        edges.push_back(std::clamp(ground.centre.z + ground.halfExtent, L::floorNearZ, L::floorFarZ));
    }
    std::sort(edges.begin(), edges.end());
    // Grounds in one row give the same two edges, and without this there would be strips of zero
    // depth. Two equal grounds side by side leave four edges and thus three strips: before, beside
    // and behind them.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float minZ = edges[i];
        const float maxZ = edges[i + 1];
        std::vector<std::pair<float, float>> openings;
        // The strip limits come from the same sums as the ones compared here, so exact comparison
        // works without a tolerance. A ground either spans a strip completely or does not enter
        // it.
        for (const DigSiteGround& ground : grounds)
            if (ground.centre.z - ground.halfExtent <= minZ && ground.centre.z + ground.halfExtent >= maxZ)
                openings.emplace_back(ground.centre.x - ground.halfExtent,
                                      ground.centre.x + ground.halfExtent);
        std::sort(openings.begin(), openings.end());
        // Sweeps from left to right, with x as the end of what is done so far. With openings from
        // -6 to -1 and from 1 to 6 it lays a piece up to -6, one from -1 to 1 and one from 6 to
        // the right border.
        float x = -L::floorHalfWidth;
        for (const auto& [from, to] : openings) {
            if (from > x) FloorPiece(parent, x, from, minZ, maxZ);
            // The larger value is kept so that an opening lying inside an earlier one cannot move
            // x back and put floor over a ground.
            x = std::max(x, to);
        }
        if (x < L::floorHalfWidth) FloorPiece(parent, x, L::floorHalfWidth, minZ, maxZ);
    }
}

// A box of the given size standing on local height 0, drawn without a collider (nothing to walk on).
void Block(GameObject& object, Vector3 size, Color colour) {
    GroundMeshSettings mesh;
    mesh.name = object.name;
    // One cell is enough, as the block is never dug.
    mesh.cellsX = mesh.cellsZ = 1;
    mesh.halfExtentX = 0.5f * size.x;
    mesh.halfExtentZ = 0.5f * size.z;
    mesh.depth = size.y;
    GameObject& shape = GameObject::Create(object.name + "Shape", object.transform());
    // The mesh hangs down from its top at height 0, so it is raised by its own height to stand on
    // 0: a body 1.2 high is lifted by 1.2.
    shape.transform().SetLocalPosition(Vector3(0.0f, size.y, 0.0f));
    shape.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(mesh));
    shape.AddComponent<MeshRenderer>(Material{"Mat" + object.name, {}, colour});
}

// The filler truck behind a ground (on the transition point's side): hidden until the ground is dug
// empty. Its area is a trigger beside the body, its soil load sits on the bed.
GroundFillerTruck& BuildTruck(Transform& parent, const DigSiteGround& plot) {
    GameObject& object = GameObject::Create("GroundFillerTruck" + std::to_string(plot.areaId), parent);
    // Placed from the level root and not under the ground, 2.5 m past the far edge: with a half
    // extent of 2.5 that is 5 m from the ground's centre.
    object.transform().SetLocalPosition(plot.centre + Vector3(0.0f, 0.0f, plot.halfExtent + 2.5f));
    GameObject& body = GameObject::Create("TruckBody", object.transform());
    Block(body, Vector3(1.6f, 1.2f, 2.4f), Palette::fillerTruck);

    GameObject& area = GameObject::Create("TruckArea", object.transform());
    area.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -2.0f));  // in front, on the grounds' side
    BoxCollider& trigger = area.AddComponent<BoxCollider>();
    trigger.SetSize(Vector3(2.0f, 2.0f, 1.6f));
    trigger.SetIsTrigger(true);

    GameObject& soilObject = GameObject::Create("Soil", object.transform());
    // 1.2 is the height of the body, so the load rests on top of it; a change of one needs the
    // other.
    soilObject.transform().SetLocalPosition(Vector3(0.0f, 1.2f, 0.2f));
    Block(soilObject, Vector3(1.4f, 0.5f, 1.6f), plot.colour);

    GroundFillerTruck& truck = object.AddComponent<GroundFillerTruck>();
    // The object that carries the trigger and the one that carries the interaction component are
    // the same, so switching it switches both.
    truck.playerInteractionAreaParent = area;
    truck.playerInteractionArea = area.AddComponent<PlayerInteractionArea>();
    truck.soil = soilObject.transform();
    return truck;
}

// A low kerb along the ground's near edge that fades while the player digs inside.
DiggableGroundSeparator& BuildSeparator(Transform& parent, const DigSiteGround& plot) {
    GameObject& object = GameObject::Create("DiggableGroundSeparator" + std::to_string(plot.areaId), parent);
    // The kerb is 0.2 deep and centred 0.15 outside the edge, so it covers 0.05 to 0.25 beyond it
    // and leaves the diggable top free.
    object.transform().SetLocalPosition(plot.centre - Vector3(0.0f, 0.0f, plot.halfExtent + 0.15f));
    Block(object, Vector3(2.0f * plot.halfExtent, 0.08f, 0.2f), Color(0.95f, 0.85f, 0.55f, 1.0f));
    return object.AddComponent<DiggableGroundSeparator>();
}

// Marks an object as part of the level with a fixed guid. Items already have a SavableObject from
// their template, and it is kept with its spawn id; grounds get a new one here. The guid must be
// unique and come out the same at each build, or saved state no longer finds its object.
SavableObject& PrePlaced(GameObject& object, std::string guid) {
    SavableObject* savable = object.GetComponent<SavableObject>();
    if (!savable) savable = &object.AddComponent<SavableObject>();
    savable->objectSaveData.guid = std::move(guid);
    savable->objectSaveData.isPreplaced = true;
    return *savable;
}

// Grounds of one size share one mesh until each digs its own copy, so the physics builds their collision
// tree once for all of them.
std::shared_ptr<Mesh> SharedGroundMesh(const GroundMeshSettings& settings) {
    // Lives as long as the program, so levels share meshes with each other too and not only within
    // one level.
    static std::map<std::string, std::shared_ptr<Mesh>> built;
    const std::string key = std::to_string(settings.cellsX) + "x" + std::to_string(settings.cellsZ) + " " +
                            std::to_string(settings.halfExtentX) + " " + std::to_string(settings.halfExtentZ) +
                            " " + std::to_string(settings.depth);
    // A reference into the map: a new key gives an empty pointer, and assigning to it below fills
    // the map entry itself.
    std::shared_ptr<Mesh>& mesh = built[key];
    if (!mesh) {
        GroundMeshSettings named = settings;
        // Named after its size, because the name passed in belongs to the first ground that asked
        // and would be wrong for the others.
        named.name = "Ground " + key;
        mesh = GroundMeshBuilder::Build(named);
    }
    return mesh;
}

DiggableGround& BuildGround(Transform& parent, const DigSiteGround& plot, int levelID) {
    GroundMeshSettings mesh;
    mesh.name = "Ground" + std::to_string(plot.areaId);
    // Rounded to the nearest whole cell, so the real spacing can differ a little from gridSpacing,
    // and never below one cell.
    mesh.cellsX = mesh.cellsZ =
        std::max(1, static_cast<int>(std::lround(2.0f * plot.halfExtent / DigSiteLevels::gridSpacing)));
    mesh.halfExtentX = mesh.halfExtentZ = plot.halfExtent;
    // Half a metre below the deepest dig, so the floor of the mesh stays under the pit.
    mesh.depth = plot.depth + 0.5f;

    GameObject& object = GameObject::Create(mesh.name, parent);
    object.SetLayer(PlayerLayers::diggableGround);
    object.transform().SetLocalPosition(plot.centre);
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    filter.SetSharedMesh(SharedGroundMesh(mesh));
    // Takes the shared mesh like the filter, which is what lets grounds of one size have a common
    // collision tree.
    object.AddComponent<MeshCollider>().SetSharedMesh(filter.sharedMesh());
    // The second material is the wireframe overlay the shader controller tunes to the screen.
    object.AddComponent<MeshRenderer>(
        std::vector<Material>{Material{"MatGround" + std::to_string(plot.hardness),
                                       {{Material::depthShadeProperty, Palette::groundDepthShade}},
                                       plot.colour},
                              Material{"MatGroundWireframe",
                                       {{DiggableGroundShaderController::wireframePowerProperty,
                                         DiggableGroundShaderController::wireframeOnPower}},
                                       Color(1.0f, 1.0f, 1.0f, 0.3f)}});
    object.AddComponent<DiggableGroundShaderController>();
    // The kerb round the area, just outside its edge, and the pit's lining under it: a dig pulls the
    // tops of the ground's own walls down with the top, and the lining keeps the hole's sides earth.
    const float kerb = 2.0f * plot.halfExtent + 0.44f;  // 0.25 wide: 3 cm over the rim
    FloorMark(object, Vector2(kerb, kerb), Palette::digAreaBorder);
    // 0.1 m more on each side than the ground, which is the thickness of the frame. It starts at
    // the ground's floor and is as high as the ground is deep, so it ends level with the top.
    const float lining = 2.0f * plot.halfExtent + 0.2f;
    GameObject& pit =
        ShapePart("PitLining", object,
                  ShapeBuilder()
                      .Frame(Vector3(0.0f, -mesh.depth, 0.0f), Vector2(lining, lining), 0.1f, mesh.depth)
                      .Build("PitLining"),
                  Vector3(0.0f), plot.colour);
    // Replaces the plain material from ShapePart with one that has the same depth shade and colour
    // as the ground, so the sides of the pit match its bottom.
    pit.GetComponent<MeshRenderer>()->SetMaterial(
        Material{"MatPitLining", {{Material::depthShadeProperty, Palette::groundDepthShade}}, plot.colour});
    object.AddComponent<DigArea>().areaId = plot.areaId;
    DiggableGroundDirtSpawner& spawner = object.AddComponent<DiggableGroundDirtSpawner>();
    // A strike removes a few tenths of a cubic metre's worth of vertex travel; map that onto 1 to 4 items.
    spawner.minDirtAmount = 1;
    spawner.maxDirtAmount = 4;
    spawner.minDigAmountForSpawn = 0.5f;
    spawner.maxDigAmountForSpawn = 60.0f;
    // Made from level and area id, for example "level1-ground1". Build picks up the SavableObject
    // added here for the scope's list.
    PrePlaced(object, "level" + std::to_string(levelID) + "-ground" + std::to_string(plot.areaId));
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    ground.groundHardness = plot.hardness;
    ground.maxDigDepth = plot.depth;
    // Half extents, not full widths, and no height.
    ground.groundDimensions = Vector3(plot.halfExtent, 0.0f, plot.halfExtent);
    ground.digParticleColor = plot.colour;
    // The truck and the kerb become children of the level root; the ground only holds links to
    // them, so they are not moved or switched with it.
    object.AddComponent<DiggableGroundFillController>().groundFillerTruck = BuildTruck(parent, plot);

    // The entry trigger over the area, a little above the top so the player's capsule is inside it.
    GameObject& trigger = GameObject::Create("DigAreaTrigger", object.transform());
    // Centred at 0.5 and 1.5 high, the trigger covers -0.25 to 1.25.
    trigger.transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    BoxCollider& box = trigger.AddComponent<BoxCollider>();
    box.SetSize(Vector3(2.0f * plot.halfExtent, 1.5f, 2.0f * plot.halfExtent));
    box.SetIsTrigger(true);
    trigger.AddComponent<DiggableAreaTriggerController>().diggableGroundSeparator =
        BuildSeparator(parent, plot);
    return ground;
}

Template ItemTemplateFor(Pools::Types kind) {
    switch (kind) {
        case Pools::Types::GateKey:
            return ItemTemplates::GateKey();
        case Pools::Types::Money:
            return ItemTemplates::Money();
        // A kind without a case of its own is built as junk, so a new buried kind needs a case
        // here.
        default:
            return ItemTemplates::Junk();
    }
}

}  // namespace

// Built on the first call and never changed afterwards, so references to the levels stay valid for
// the rest of the run.
const std::vector<DigSiteLevel>& DigSiteLevels::All() {
    static const std::vector<DigSiteLevel> levels = MakeLevels();
    return levels;
}

std::vector<LevelOrderIndex> DigSiteLevels::Order() {
    std::vector<LevelOrderIndex> order;
    for (const DigSiteLevel& level : All()) order.push_back({level.levelID, level.name});
    return order;
}

std::string DigSiteLevels::BuriedItemGuid(int levelID, int index) {
    return "level" + std::to_string(levelID) + "-buried" + std::to_string(index);
}

// The gate mode is read here and not inside the function: that one keeps a copy of the level and a
// bool, so the template may outlive both arguments. Any text but "Key" counts as no key gate, and
// the text is also the end of the template's name.
Template DigSiteLevels::Build(const DigSiteLevel& level, const char* gateMode) {
    const bool keyGate = std::string_view(gateMode) == "Key";
    return Template("Level" + std::to_string(level.levelID) + gateMode, [level, keyGate](GameObject& root) {
        SaveStateController& scope = root.AddComponent<SaveStateController>();
        // Loose items of the level are saved in its scope and spawned from their pools when it loads.
        scope.objectSpawnInfos = ItemTemplates::SpawnInfos();
        root.AddComponent<DigForTreasureLevel>().levelID = level.levelID;
        std::vector<Ref<SavableObject>> prePlaced;

        BuildFloor(root.transform(), level.grounds);
        // Filled in the order of level.grounds, so the ground index of a buried item can be used
        // on it directly.
        std::vector<Ref<DiggableGround>> grounds;
        for (const DigSiteGround& plot : level.grounds) {
            DiggableGround& ground = BuildGround(root.transform(), plot, level.levelID);
            grounds.emplace_back(ground);
            prePlaced.emplace_back(ground.gameObject().GetComponent<SavableObject>());
        }

        for (std::size_t i = 0; i < level.buried.size(); ++i) {
            const BuriedItem& buried = level.buried[i];
            // An entry with no such ground is skipped, but its index is still used up, so the
            // guids of the entries after it stay the same.
            if (buried.groundIndex < 0 || buried.groundIndex >= static_cast<int>(grounds.size())) continue;
            Transform& ground = grounds[static_cast<std::size_t>(buried.groundIndex)]->transform();
            // A child of the level root and not of the ground, so its position is worked out in
            // level space: offset.x goes to x, offset.y to z and the depth downwards. The first
            // Beach item, on the ground at x -3.5 with offset 1 and depth 0.45, lies at x -2.5 and
            // height -0.45.
            GameObject& item = Instantiate(ItemTemplateFor(buried.kind), root.transform());
            item.transform().SetLocalPosition(ground.localPosition() +
                                              Vector3(buried.offset.x, -buried.depth, buried.offset.y));
            item.AddComponent<UndergroundObject2>().ground = ground;
            // Only money takes the value from the table; the other kinds keep the 1 from their
            // template.
            if (buried.kind == Pools::Types::Money)
                item.GetComponent<CollectableItem>()->collectableItemData.value = buried.value;
            prePlaced.emplace_back(PrePlaced(item, BuriedItemGuid(level.levelID, static_cast<int>(i))));
        }
        // The result may be empty, and then nothing goes into the list.
        if (Ref<SavableObject> gate = LevelGates::BuildGate(root, level, keyGate)) prePlaced.push_back(gate);
        LevelGates::BuildMoneyPile(root);
        LevelTreasures::Build(root, level.levelID, grounds, prePlaced);
        DynamiteStations::Build(root, level.levelID, grounds);
        // Moves the list away, so anything that adds a saved object to it has to stand above this
        // line.
        scope.prePlacedSavableObjects = std::move(prePlaced);

        GameObject& point = GameObject::Create("LevelTransitionPoint", root.transform());
        point.transform().SetLocalPosition({0.0f, 0.5f, transitionPointZ});
        BoxCollider& trigger = point.AddComponent<BoxCollider>();
        // Only as deep as 1 m but 4 m wide; centred at height 0.5 and 2 high, it reaches from -0.5
        // to 1.5.
        trigger.SetSize({4.0f, 2.0f, 1.0f});
        trigger.SetIsTrigger(true);
        GameObject& label = GameObject::Create("LevelText", point.transform());
        label.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        Text& text = WorldLabel::On(label, WorldLabel::nameFontSize, Palette::buildingName, {6.0f, 1.2f});
        point.AddComponent<LevelTransitionPoint>().levelText = &text;
    });
}
