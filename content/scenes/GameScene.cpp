#include "content/scenes/GameScene.h"

#include "content/data/GameTuning.h"
#include "content/items/ItemTemplates.h"
#include "content/levels/DigSiteLevels.h"
#include "content/player/PlayerBuilder.h"
#include "content/powerups/PowerUpContent.h"
#include "content/scenes/NavigationSurface.h"
#include "content/scenes/TownAndLevelPanels.h"
#include "content/scenes/VendorStandIns.h"
#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "content/town/TownTemplates.h"
#include "content/treasures/TreasureTemplates.h"
#include "content/tutorials/TutorialSteps.h"
#include "content/ui/BuildingPanelBuilder.h"
#include "content/ui/GameHudBuilder.h"
#include "content/ui/SkinShopBuilder.h"
#include "content/ui/OfferPanelsBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/ads/PlayerSkinOfferController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/services/rateus/GameAndroidReviewManager.h"
#include "game/services/rateus/RateUsManager.h"
#include "game/town/TownSpawner.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/GroundFillerTruckPanel.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/shop/SkinsShopPanel.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#ifdef DIGSITE_DEVELOPER_BUILD
#include "content/town/WorkerTemplates.h"
#include "game/services/debug/DebugOptions.h"
#include "game/town/workers/WorkerManager.h"
#include "platform/debug/DebugConsole.h"
#endif

namespace {

// Looking from the dig sites' side back toward the town (-z): at a ground the town's buildings show
// beyond it, and at a building its house stands behind the player.
constexpr float cameraPitch = 42.0f;  // degrees down
constexpr float cameraHeading = 180.0f;
constexpr float cameraFieldOfView = 55.0f;
const Vector3 cameraOffset(0.0f, 12.0f, 9.5f);

// The follow camera: behind and high above the player as on a phone held upright: the player a little
// below the middle, the ground in front of it above, and a building's width to either side. Its
// rotation is the frame the touch input is read in.
void CreateCameraRig(Transform& target) {
    GameObject& rig = GameObject::Create("CameraRig");
    rig.transform().SetRotation(Math::Euler(cameraPitch, cameraHeading, 0.0f));
    GameObject& camera = GameObject::Create("MainCamera", rig.transform());
    Camera& view = camera.AddComponent<Camera>();
    view.fieldOfView = cameraFieldOfView;
    view.backgroundColor = Palette::sky;
    CameraController& controller = rig.AddComponent<CameraController>();
    controller.followTarget = target;
    controller.offset = cameraOffset;
    rig.transform().SetPosition(target.position() + controller.offset);
}

template <class T>
T& AddPanel(GameObject& canvas, const char* name, Panel::Type type, bool popup = false) {
    GameObject& object = GameObject::Create(name, canvas.transform());
    object.SetActive(false);  // shown by the panel manager
    T& panel = object.AddComponent<T>();
    panel.panelType = type;
    panel.isAlwaysPopup = popup;
    return panel;
}

// A card over the middle of the screen: the question, proceed and stay.
void BuildApprovalPanel(LevelChangeApprovalPanel& approval) {
    approval.gameObject().AddComponent<RectTransform>().Stretch();
    GameObject& card = UiLook::Card(approval.gameObject(), Vector2(900.0f, 560.0f));
    UiLook::Label(card, "Title", "NEXT LEVEL?", UiLook::titleFontSize, Vector2(0.0f, 170.0f),
                  Vector2(820.0f, 100.0f));
    UiLook::Label(card, "Question", "This site is dug out.", UiLook::bodyFontSize, Vector2(0.0f, 60.0f),
                  Vector2(820.0f, 80.0f));
    approval.proceedButton =
        UiLook::AddButton(card, "ProceedButton", "GO", Palette::button, Vector2(200.0f, -140.0f));
    approval.stayButton =
        UiLook::AddButton(card, "StayButton", "STAY", Palette::buttonDecline, Vector2(-200.0f, -140.0f));
}

UIManager& CreateUserInterface() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<CanvasScaler>();  // laid out for a 1080 x 1920 phone, scaled to any screen
    GameObject::Create("EventSystem").AddComponent<EventSystem>();  // presses reach the buttons

    auto& transition =
        AddPanel<LevelTransitionPanel>(canvas, "LevelTransitionPanel", Panel::Type::LevelTransition);
    Image& fade = GameObject::Create("FadeImage", transition.transform()).AddComponent<Image>();
    fade.color = Color::Black();
    transition.fadeImage = &fade;

    auto& game = AddPanel<GamePanel>(canvas, "GamePanel", Panel::Type::Game);
    GameHudBuilder::Build(game);

    auto& approval = AddPanel<LevelChangeApprovalPanel>(canvas, "LevelChangeApprovalPanel",
                                                        Panel::Type::LevelChangeApprovalPanel, true);
    BuildApprovalPanel(approval);

    auto& fillerTruck = AddPanel<GroundFillerTruckPanel>(canvas, "GroundFillerTruckPanel",
                                                         Panel::Type::GroundFillerTruck, true);
    GameObject& refillCard = BuildingPanelBuilder::BuildCard(fillerTruck, "REFILL THE GROUND?", 520.0f);
    fillerTruck.fillTheGroundButtonsHolder =
        BuildingPanelBuilder::AddBuyTrio(refillCard, "FillTheGroundButtons", Vector2(0.0f, -60.0f));

    // Full screen: the HUD hides under it.
    auto& skinShop = AddPanel<SkinsShopPanel>(canvas, "SkinsShopPanel", Panel::Type::SkinShop);
    SkinShopBuilder::Build(skinShop);

    UIManager& ui = GameObject::Create("UIManager").AddComponent<UIManager>();
    ui.levelTransitionPanel = &transition;
    ui.gamePanel = &game;
    ui.levelChangeApprovalPanel = &approval;
    ui.groundFillerTruckPanel = &fillerTruck;
    ui.skinShopPanel = &skinShop;
    AddTownAndLevelPanels(canvas, ui);
    OfferPanelsBuilder::AddPowerUpOfferPanels(canvas, ui);
    OfferPanelsBuilder::AddSkinOfferPanel(canvas, ui);
    return ui;
}

#ifdef DIGSITE_DEVELOPER_BUILD
// The console's workers start in the town's middle, clear of the buildings, and line up to the left.
const Vector3 debugWorkerSpawnPoint(4.0f, 0.0f, 3.0f);

// The debug console (F1 in the window) with the game's options and the manager of its workers;
// developer builds only.
void CreateDeveloperConsole() {
    GameObject& managerObject = GameObject::Create("WorkerManager");
    WorkerManager& workers = managerObject.AddComponent<WorkerManager>();
    workers.workerTemplate = WorkerTemplates::Worker();
    GameObject& spawn = GameObject::Create("WorkerSpawnPoint", managerObject.transform());
    spawn.transform().SetPosition(debugWorkerSpawnPoint);
    workers.spawnTransform = spawn.transform();
    DebugConsole& console = GameObject::Create("DebugConsole").AddComponent<DebugConsole>();
    console.createOptions = [] { return std::make_unique<DebugOptions>(); };
}
#endif

}  // namespace

void RegisterGameScene() {
    SceneManager::RegisterScene(gameSceneBuildIndex, "Game", [] {
        // First object of the scene, so the saved state is loaded before anything else wakes.
        GameObject::Create("SaveManager").AddComponent<SaveManager>();
        // The tuning read before the scene; the data manager applies its remote values when the scene starts.
        GameTuning::CreateManagers();
        VendorStandIns::Ensure();  // already there after the loading scene

        SaveController& saves = GameObject::Create("SaveController").AddComponent<SaveController>();
        saves.saveFrequency = 30.0f;
        saves.saveRequestGap = 10.0f;
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
        GameObject::Create("GameEventManager").AddComponent<GameEventManager>();
        GameObject::Create("GameAdvertisementManager").AddComponent<GameAdvertisementManager>();
        GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        GameObject::Create("RateUsManager").AddComponent<RateUsManager>();
        GameObject::Create("GameAndroidReviewManager").AddComponent<GameAndroidReviewManager>();
        GameObject::Create("PlayerSkinOfferController").AddComponent<PlayerSkinOfferController>();
        PowerUpContent::RegisterTemplates();
        PowerUpContent::CreateController();
        UIManager& ui = CreateUserInterface();

        GameObject& levelPoint = GameObject::Create("LevelPoint");
        // Just beyond the town's far edge (z = 10): the level's floor begins where the town's ends.
        levelPoint.transform().SetPosition({0.0f, 0.0f, 24.0f});
        LevelManager& levels = GameObject::Create("LevelManager").AddComponent<LevelManager>();
        levels.levelPoint = &levelPoint.transform();
        levels.levelOrder = DigSiteLevels::Order();
        for (const DigSiteLevel& level : DigSiteLevels::All()) {
            levels.moneyGateLevels.push_back({level.levelID, DigSiteLevels::Build(level, "Money")});
            levels.keyGateLevels.push_back({level.levelID, DigSiteLevels::Build(level, "Key")});
        }

        TutorialSteps::Build(levelPoint.transform().position());

        // One for the whole scene: it hears the digs of every ground.
        GameObject::Create("DigPowerWarningController")
            .AddComponent<DiggableGroundDigPowerWarningController>();

        GameObject::Create("TreasureManager").AddComponent<TreasureManager>().treasureAndReplicas =
            TreasureTemplates::Registry();
        CreateNavigationSurface();
        TownSpawner& towns = GameObject::Create("TownSpawner").AddComponent<TownSpawner>();
        towns.townWithoutWorker = TownTemplates::TownWithoutWorker();
        towns.townWithWorker = TownTemplates::TownWithWorker();

        // The player waits where it is made until the town sends it to its starting point.
        GameObject& player = Instantiate(Template("Player", PlayerBuilder::Build));
        CreateCameraRig(player.transform());
        // After the game camera, which stays the main one.
        OfferPanelsBuilder::ShowPreviewIn(ui, PowerUpContent::CreatePreviewStage());

        GameObject::Create("GameManager").AddComponent<GameManager>().playerCharacter =
            player.GetComponent<PlayerCharacter>();
#ifdef DIGSITE_DEVELOPER_BUILD
        CreateDeveloperConsole();
#endif
    });
}
