/*
 * Assembles a playable level in code for the ground tests. The free functions build a ground or a
 * truck under a given level root, and the fixture's constructor sets up the save, power-up, panel
 * and level managers, registers a level template that calls those functions, creates the level and
 * steps the engine until the grounds are ready. Tests then reach the live objects through the
 * fixture's accessors, which look them up from the current level on each call.
 */
#pragma once
// A level with two small diggable grounds (dig areas 4 and 5), each with its dirt spawner, the first with a
// filler truck beside it; the item pools, the save manager (level counter settable) and a panel manager
// with the game, power-up offer and filler truck panels.
#include <vector>

#include "content/ground/GroundMeshBuilder.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "game/gameplay/ground/DiggableGroundFillController.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/GroundFillerTruckPanel.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "support/ItemScene.h"

namespace GroundLevelScene {

constexpr int firstAreaId = 4;
constexpr int secondAreaId = 5;
constexpr int hardness = 20;

// 4 m x 4 m, 0.2 m grid, 1 m deep.
inline GroundMeshSettings SmallGround() {
    // The grid step follows from extent and cell count: 2 * 2.0 / 20 = 0.2 m. Changing one without
    // the other changes the resolution of the dug surface.
    GroundMeshSettings settings;
    settings.cellsX = 20;
    settings.cellsZ = 20;
    settings.halfExtentX = 2.0f;
    settings.halfExtentZ = 2.0f;
    settings.depth = 1.0f;
    return settings;
}

// Makes one ground as a child of the level, so its position is relative to the root. Both grounds
// share the same mesh settings, hardness and dig timing and differ only in name, area id and
// place.
inline DiggableGround& BuildGround(GameObject& level, const char* name, int areaId, Vector3 position) {
    GameObject& object = GameObject::Create(name, level.transform());
    object.SetLayer(LayerMask::NameToLayer("Ground"));
    object.transform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(SmallGround()));
    // The collider takes its mesh from the filter, so the filter must have been given one first.
    object.AddComponent<MeshCollider>().SetSharedMesh(object.GetComponent<MeshFilter>()->mesh());
    object.AddComponent<DigArea>().areaId = areaId;
    object.AddComponent<DiggableGroundDirtSpawner>().dirtMaterialID = MaterialID::Red;
    object.AddComponent<SavableObject>();
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    ground.groundHardness = hardness;
    ground.digOperationDuration = 0.1f;
    // Depth and dimensions repeat the values in SmallGround: 1 m deep, 2 m from centre to edge.
    // Change them together, or the dig limits no longer match the mesh.
    ground.maxDigDepth = 1.0f;
    ground.groundDimensions = Vector3(2.0f, 0.0f, 2.0f);
    return ground;
}

// The truck 4 m beside the first ground: its area (a 2 m trigger) and its soil load are children.
inline GroundFillerTruck& BuildTruck(GameObject& level) {
    GameObject& object = GameObject::Create("GroundFillerTruck", level.transform());
    // The ground ends at x = 2 and the 2 m trigger centred here starts at x = 3, so a player on
    // the ground is not yet in the truck's area.
    object.transform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    GameObject& area = GameObject::Create("Area", object.transform());
    area.AddComponent<BoxCollider>().SetSize(Vector3(2.0f));
    area.GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject& soil = GameObject::Create("Soil", object.transform());
    // A height of 0.5 is the full load; the fill tests expect this value back after a reload.
    soil.transform().SetLocalScale(Vector3(1.0f, 0.5f, 1.0f));
    GroundFillerTruck& truck = object.AddComponent<GroundFillerTruck>();
    truck.playerInteractionAreaParent = area;
    truck.playerInteractionArea = area.AddComponent<PlayerInteractionArea>();
    truck.soil = soil.transform();
    return truck;
}

// Extends the item scene with the managers and the level. A test class that derives from it can
// use Level(), Ground() and Truck() in its own member initialisers, since this constructor has
// already run.
class Fixture : public ItemScene::Fixture {
public:
    Fixture() {
        saves = &engine.Spawn<SaveManager>("SaveManager");
        // The offer panel opens only for a power-up it has tuning for.
        PowerUpIDPowerUpDataEntry digPower;
        digPower.powerUpID = PowerUpID::DigPower;
        digPower.powerUpData.duration = 60.0f;
        GameObject::Create("PowerUpsData")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{digPower});

        GameObject& uiHolder = GameObject::Create("UIManager");
        // Inactive while the three panels are assigned, so the manager is switched on with its
        // pointers set. The level manager below is handled the same way, with its level list.
        uiHolder.SetActive(false);
        ui = &uiHolder.AddComponent<UIManager>();
        ui->gamePanel = &MakePanel<GamePanel>(Panel::Type::Game);
        ui->powerUpOfferPanel = &MakePanel<PowerUpOfferPanel>(Panel::Type::PowerUpOfferPanel);
        ui->groundFillerTruckPanel = &MakePanel<GroundFillerTruckPanel>(Panel::Type::GroundFillerTruck);
        uiHolder.SetActive(true);
        ui->ShowPanel(Panel::Type::Game);

        GameObject& holder = GameObject::Create("LevelManager");
        holder.SetActive(false);
        levels = &holder.AddComponent<LevelManager>();
        // The 1 here is the number passed to CreateDigForTreasureLevel below; the two must agree
        // for this template to be found.
        levels->moneyGateLevels.push_back(
            {1, Template("Level1", [](GameObject& root) {
                 // The grounds cover z from -2 to 2 and from 4 to 8, which leaves a 2 m gap
                 // between them. Only the first gets a fill controller and truck.
                 DiggableGround& first = BuildGround(root, "Ground4", firstAreaId, Vector3(0.0f));
                 BuildGround(root, "Ground5", secondAreaId, Vector3(0.0f, 0.0f, 6.0f));
                 first.gameObject().AddComponent<DiggableGroundFillController>().groundFillerTruck =
                     BuildTruck(root);
                 root.AddComponent<DigForTreasureLevel>();
             })});
        holder.SetActive(true);
        levels->CreateDigForTreasureLevel(1);
        engine.Step(4);  // the grounds build their tables two frames after they start
    }

    // Deactivates the object before adding the panel, so panelType is set before the panel is ever
    // shown.
    template <class T>
    T& MakePanel(Panel::Type type) {
        GameObject& object = GameObject::Create(ToString(type));
        object.SetActive(false);
        T& panel = object.AddComponent<T>();
        panel.panelType = type;
        return panel;
    }

    DigForTreasureLevel& Level() { return *levels->CurrentLevel(); }
    // Searches the level's dig areas by id. An id that matches none yields the first area's
    // ground, so a mistyped id shows up as a wrong ground rather than an error.
    DiggableGround& Ground(int areaId) {
        for (const Ref<DigArea>& area : Level().DigAreas())
            if (area->AreaId() == areaId) return *area->gameObject().GetComponent<DiggableGround>();
        return *Level().DigAreas().front()->gameObject().GetComponent<DiggableGround>();
    }
    DiggableGroundDirtSpawner& Spawner(int areaId = firstAreaId) {
        return *Ground(areaId).gameObject().GetComponent<DiggableGroundDirtSpawner>();
    }
    GroundFillerTruck& Truck() {
        return *Level().gameObject().GetComponentInChildren<GroundFillerTruck>(true);
    }

    // Set once by the constructor and not deleted here; they are null only until it has assigned
    // them.
    SaveManager* saves = nullptr;
    UIManager* ui = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace GroundLevelScene
