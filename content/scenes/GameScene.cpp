#include "content/scenes/GameScene.h"

#include <string>

#include "content/data/GameTuning.h"
#include "content/items/ItemTemplates.h"
#include "content/scenes/VendorStandIns.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A dig site as small as play needs: its save scope, the level root and the transition point at its far
// end. The ground, items and gates come with their own content.
Template DigSiteLevel(int levelID, const char* gateMode) {
    return Template("Level" + std::to_string(levelID) + gateMode, [levelID](GameObject& root) {
        // Loose items of the level are saved in its scope and spawned from their pools when it loads.
        root.AddComponent<SaveStateController>().objectSpawnInfos = ItemTemplates::SpawnInfos();
        root.AddComponent<DigForTreasureLevel>().levelID = levelID;
        GameObject& point = GameObject::Create("LevelTransitionPoint", root.transform());
        point.transform().SetLocalPosition({0.0f, 0.5f, 20.0f});
        BoxCollider& trigger = point.AddComponent<BoxCollider>();
        trigger.SetSize({4.0f, 2.0f, 1.0f});
        trigger.SetIsTrigger(true);
        Text& text = GameObject::Create("LevelText", point.transform()).AddComponent<Text>();
        point.AddComponent<LevelTransitionPoint>().levelText = &text;
    });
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

void CreateUserInterface() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();

    auto& transition =
        AddPanel<LevelTransitionPanel>(canvas, "LevelTransitionPanel", Panel::Type::LevelTransition);
    Image& fade = GameObject::Create("FadeImage", transition.transform()).AddComponent<Image>();
    fade.color = Color::Black();
    transition.fadeImage = &fade;

    auto& game = AddPanel<GamePanel>(canvas, "GamePanel", Panel::Type::Game);

    auto& approval = AddPanel<LevelChangeApprovalPanel>(canvas, "LevelChangeApprovalPanel",
                                                        Panel::Type::LevelChangeApprovalPanel, true);
    approval.proceedButton =
        &GameObject::Create("ProceedButton", approval.transform()).AddComponent<Button>();
    approval.stayButton = &GameObject::Create("StayButton", approval.transform()).AddComponent<Button>();

    UIManager& ui = GameObject::Create("UIManager").AddComponent<UIManager>();
    ui.levelTransitionPanel = &transition;
    ui.gamePanel = &game;
    ui.levelChangeApprovalPanel = &approval;
}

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
        CreateUserInterface();

        GameObject& levelPoint = GameObject::Create("LevelPoint");
        levelPoint.transform().SetPosition({0.0f, 0.0f, 40.0f});  // beside the town
        LevelManager& levels = GameObject::Create("LevelManager").AddComponent<LevelManager>();
        levels.levelPoint = &levelPoint.transform();
        levels.levelOrder = {{1, "Beach"}, {2, "Quarry"}};
        for (int id : {1, 2}) {
            levels.moneyGateLevels.push_back({id, DigSiteLevel(id, "Money")});
            levels.keyGateLevels.push_back({id, DigSiteLevel(id, "Key")});
        }

        GameObject::Create("GameManager").AddComponent<GameManager>();
    });
}
