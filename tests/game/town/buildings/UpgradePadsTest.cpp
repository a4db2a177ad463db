/*
 * Drives upgrade and shop pads from the player's step into a zone to the panel on screen. The
 * overlap starts a 1 s gauge; once it is full the panel opens through UIManager, and walking off
 * closes it. Upgrade feedback takes another path: the building answers the UpgradeApplied event
 * with its drill animation and a pooled burst. The tests use one scene type, whose constructor
 * keeps the manager and the building inactive until their fields are assigned.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/BuildingUpgradeAreaController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "game/town/buildings/ShopBuilding.h"
#include "game/town/buildings/UpgradeBuilding.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/shop/SkinsShopPanel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

const Vector3 kPad(0.0f, 0.5f, 0.0f);
const Vector3 kAway(20.0f, 0.5f, 0.0f);

// The object is deactivated before the component is added, so a panel stays closed until UIManager
// shows it.
template <class T>
T& AddPanel(const char* name, Panel::Type type, bool popup) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    T& panel = object.AddComponent<T>();
    panel.panelType = type;
    panel.isAlwaysPopup = popup;
    return panel;
}

// Puts zone, area and filler on one child of the building and hands the filler back through the
// reference parameter. Both callers deactivate the building first, so the pad does not wake before
// its fields are set.
PlayerInteractionArea& AddPad(GameObject& building, PlayerInteractionAreaFillerController*& filler) {
    GameObject& object = GameObject::Create("Pad", building.transform());
    BoxCollider& zone = object.AddComponent<BoxCollider>();
    zone.SetSize(Vector3(2.0f));
    zone.SetIsTrigger(true);
    PlayerInteractionArea& area = object.AddComponent<PlayerInteractionArea>();
    filler = &object.AddComponent<PlayerInteractionAreaFillerController>();
    filler->upgradeArea = area;
    filler->fillerHolder = GameObject::Create("Gauge", object.transform()).transform();
    filler->fillDuration = 1.0f;
    return area;
}

struct EnteredCounter {
    int count = 0;
    void On() { ++count; }
};

// The panel manager with the HUD, the upgrade building's and the sales building's panels and the shop
// screen; a player walker with its own upgrade target; the upgrade building with its pad.
struct PadScene {
    PadScene() {
        hud = &AddPanel<GamePanel>("GamePanel", Panel::Type::Game, false);
        upgradePanel = &AddPanel<BuildingPanel>("UpgradePanel", Panel::Type::UpgradeBuilding, true);
        salesPanel = &AddPanel<BuildingPanel>("SalesPanel", Panel::Type::SalesBuilding, true);
        shopPanel = &AddPanel<SkinsShopPanel>("ShopPanel", Panel::Type::SkinShop, false);
        GameObject& manager = GameObject::Create("UIManager");
        manager.SetActive(false);
        ui = &manager.AddComponent<UIManager>();
        ui->gamePanel = hud;
        ui->upgradeBuildingPanel = upgradePanel;
        ui->salesBuildingPanel = salesPanel;
        ui->skinShopPanel = shopPanel;
        manager.SetActive(true);
        ui->ShowPanel(Panel::Type::Game);

        auto graph = std::make_shared<AnimatorController>("Drill");
        graph->AddTrigger("drill");
        // Idle is the sole state and no transition uses the trigger, so once set it stays readable
        // through GetBool.
        graph->AddState("Idle", AnimationClip("Idle", 1.0f, true));
        GameObject& buildingObject = GameObject::Create("UpgradeBuilding");
        buildingObject.SetActive(false);  // wakes with its fields set, as a template's build does
        building = &buildingObject.AddComponent<UpgradeBuilding>();
        animator = &buildingObject.AddComponent<Animator>();
        animator->SetController(graph);
        building->upgradeBuildingAnimator = animator;
        PlayerInteractionAreaFillerController* filler = nullptr;
        PlayerInteractionArea& area = AddPad(buildingObject, filler);
        // The building and its pad controller share this zone: the first needs it to know whether
        // the player is there for a burst, the second to open and close the panel.
        building->upgradeArea = area;
        pad = &buildingObject.AddComponent<BuildingUpgradeAreaController>();
        pad->panelType = Panel::Type::UpgradeBuilding;
        pad->upgradeArea = area;
        pad->fillController = filler;
        buildingObject.SetActive(true);

        pools = &GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{PoolManager::ObjectPool(
                         Template("Burst", [](GameObject&) {}), 2, Pools::Types::PlayerUpgradeParticle)});

        player = &GameObject::Create("Player");
        player->transform().SetPosition(kAway);
        player->AddComponent<BoxCollider>().SetSize(Vector3(0.5f));
        player->AddComponent<Rigidbody>().SetIsKinematic(true);
        player->AddComponent<PlayerCharacter>();
        playerTarget = &player->AddComponent<UpgradeTarget>();
        playerTarget->upgradeTargetID = "Player";
        engine.Step();
    }

    void Walk(Vector3 to, double seconds = 0.1) {
        player->transform().SetPosition(to);
        engine.StepSeconds(seconds);
    }
    // Counts what has left the pool: it starts with 2 passive objects, so one burst leaves 1 and
    // gives 2 - 1 = 1. The 2 has to match the pool size set in the constructor.
    int Bursts() const {
        return 2 - pools->GetObjectPool(Pools::Types::PlayerUpgradeParticle)->PassiveCount();
    }

    // Declared first, so it exists before the constructor body creates objects. The pointers below
    // refer to objects in its world and own nothing.
    TestEngine engine;
    GamePanel* hud = nullptr;
    BuildingPanel* upgradePanel = nullptr;
    BuildingPanel* salesPanel = nullptr;
    SkinsShopPanel* shopPanel = nullptr;
    UIManager* ui = nullptr;
    UpgradeBuilding* building = nullptr;
    Animator* animator = nullptr;
    BuildingUpgradeAreaController* pad = nullptr;
    PoolManager* pools = nullptr;
    GameObject* player = nullptr;
    UpgradeTarget* playerTarget = nullptr;
};

Upgrade OfType(UpgradeType type) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    return upgrade;
}

}  // namespace

// A full gauge opens the pad's panel for the player's own upgrades (the pad names no target); walking off
// closes it while it is on top and leaves it when another screen lies over it.
TEST(BuildingUpgradeAreaController, OpensForThePlayerAndClosesOnlyFromTheTop) {
    // The gauge needs 1 s: after 0.5 s the game panel is still on top, and 0.6 s later, at 1.1 s,
    // the upgrade panel has opened.
    PadScene scene;
    EnteredCounter entered;
    const ScopedConnection connection =
        EventManager::Get<PlayerEnteredUpgradeBuildingArea>().Connect(&entered, &EnteredCounter::On);
    scene.Walk(kPad, 0.5);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game) << "the gauge is still filling";
    scene.engine.StepSeconds(0.6);
    EXPECT_EQ(entered.count, 1);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::UpgradeBuilding);
    EXPECT_EQ(scene.upgradePanel->GetUpgradeTarget(), scene.playerTarget);
    scene.Walk(kAway);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);

    scene.Walk(kPad, 1.2);
    ASSERT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::UpgradeBuilding);
    scene.ui->ShowPanel(Panel::Type::SalesBuilding);
    // The upgrade panel now lies under the sales panel. Closing whatever is on top would remove
    // the wrong one, so leaving must change nothing here.
    scene.Walk(kAway);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::SalesBuilding);
    EXPECT_EQ(scene.ui->ReturnToPreviousPanel(), Panel::Type::UpgradeBuilding) << "still in the history";
}

// The drill plays for the player's four upgrades wherever they are bought; the burst over the player only
// while the player stands in the building's area.
TEST(UpgradeBuilding, DrillsForPlayerUpgradesAndBurstsOnlyInItsArea) {
    // The cases cross player and other upgrades with standing inside and outside the zone. The
    // drill depends on the type alone, while the burst needs both conditions, so a worker upgrade
    // in the area gives neither.
    struct Case {
        const char* name;
        UpgradeType type;
        bool inArea;
        bool drill;
        int bursts;
    };
    const Case cases[] = {
        {"dig power in the area", UpgradeType::PlayerDigPower, true, true, 1},
        {"movement speed elsewhere", UpgradeType::PlayerMovementSpeed, false, true, 0},
        {"worker upgrade in the area", UpgradeType::WorkerMovementSpeed, true, false, 0},
        {"sales upgrade elsewhere", UpgradeType::SalesBuildingSellCapacity, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew per case, because a set trigger or a burst already taken from the pool would
        // carry over into the next case's checks.
        PadScene scene;
        scene.pad->SetEnabled(false);  // standing there opens nothing here
        scene.Walk(c.inArea ? kPad : kAway);
        // Raises the event without a purchase. The results are read with no frame between, so the
        // handlers have to act during Execute.
        EventManager::Get<UpgradeApplied>().Execute(OfType(c.type));
        EXPECT_EQ(scene.animator->GetBool("drill"), c.drill);
        EXPECT_EQ(scene.Bursts(), c.bursts);
    }
}

// The shop's full gauge opens the shop screen and walks the player to the counter in 0.2 s; leaving
// closes the screen.
TEST(ShopBuilding, OpensTheShopAndPlacesThePlayerAtTheCounter) {
    PadScene scene;
    GameObject& shopObject = GameObject::Create("SkinShop");
    shopObject.SetActive(false);  // wakes with its fields set, as a template's build does
    // Twenty units from the upgrade building at the origin, so the two zones do not overlap and
    // the player stands in one at a time.
    shopObject.transform().SetPosition(Vector3(-20.0f, 0.0f, 0.0f));
    ShopBuilding& shop = shopObject.AddComponent<ShopBuilding>();
    PlayerInteractionAreaFillerController* filler = nullptr;
    shop.playerInteractionArea = AddPad(shopObject, filler);
    shop.playerInteractionAreaFillerController = filler;
    GameObject& counter = GameObject::Create("WaitingPoint", shopObject.transform());
    // In the world this is (-19.5, 0.5, 0.5), still inside the pad's zone, which reaches 1 unit
    // from (-20, 0, 0). Moving the player there is therefore not an exit, which would close the
    // shop.
    counter.transform().SetLocalPosition(Vector3(0.5f, 0.5f, 0.5f));
    // Turned by 90 degrees so that the facing check cannot pass with a player left at his initial
    // rotation.
    counter.transform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));
    shop.playerWaitingPoint = counter.transform();
    shopObject.SetActive(true);
    EXPECT_EQ(shop.BuildingID(), BuildingID::SkinShop);

    const Vector3 onPad(-20.0f, 0.5f, 0.0f);
    scene.Walk(onPad, 1.05);
    ASSERT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::SkinShop);
    // The first 1.05 s fill the 1 s gauge; 0.25 s more outlasts the 0.2 s walk, so position and
    // facing are read once he has arrived.
    scene.engine.StepSeconds(0.25);
    EXPECT_NEAR(glm::length(scene.player->transform().position() - counter.transform().position()), 0.0f,
                1e-3f);
    EXPECT_NEAR(Math::Angle(scene.player->transform().forward(), counter.transform().forward()), 0.0f, 0.5f);
    scene.Walk(kAway);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);
}
