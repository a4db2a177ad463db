/*
 * Sets up a small stepped world in which tests can place tutorial steps and count how often each
 * one starts and ends. Two event connections feed a recorder from before the constructor body
 * runs, and that body then spawns the managers, wires both panels into the UI manager, shows the
 * game panel and steps one frame. After that a test places steps, covers or uncovers the game
 * panel, raises events, steps the engine and reads the counts.
 */
#pragma once
// The pieces the tutorial steps reach, on a stepped engine: the save, the tutorial manager, a camera rig,
// the game panel as the game builds it (with a second panel to cover it), and the gate mode; steps are
// placed on objects of their own the way the game scene carries them.
#include <string>
#include <type_traits>
#include <vector>

#include "content/ui/GameHudBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/events/ScopedConnection.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

// Both lists keep arrival order and repeats, and nothing here clears them, so the counts are
// totals since the scene was made.
struct StepEvents {
    std::vector<Tutorial*> started;
    std::vector<Tutorial*> ended;
    void OnStarted(Tutorial* step) { started.push_back(step); }
    void OnEnded(Tutorial* step) { ended.push_back(step); }
    int Started(const Tutorial* step) const { return Count(started, step); }
    int Ended(const Tutorial* step) const { return Count(ended, step); }
    static int Count(const std::vector<Tutorial*>& list, const Tutorial* step) {
        // Entries are matched by address without being dereferenced: for a list of a, b, a,
        // counting a gives 2.
        int n = 0;
        for (const Tutorial* entry : list) n += entry == step ? 1 : 0;
        return n;
    }
};

class StepsScene {
public:
    explicit StepsScene(bool keyGates = false, int levelCounter = 1) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        save->state.levelCounter = levelCounter;
        // keyGates goes into both the save state and the game data below, so the two agree on the
        // gate mode.
        save->state.gateUnlockedWithKey = keyGates;
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;
        GameData data;
        data.useRemoteConfigs = false;
        data.gateUnlockedWithKey = keyGates;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        manager = &engine.Spawn<TutorialManager>("TutorialManager");
        camera = &engine.Spawn<CameraController>("CameraRig");

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& gameObject = GameObject::Create("GamePanel", canvas.transform());
        gameObject.SetActive(false);
        gamePanel = &gameObject.AddComponent<GamePanel>();
        gamePanel->panelType = Panel::Type::Game;
        GameHudBuilder::Build(*gamePanel);
        GameObject& otherObject = GameObject::Create("TransitionPanel", canvas.transform());
        otherObject.SetActive(false);
        otherPanel = &otherObject.AddComponent<LevelTransitionPanel>();
        otherPanel->panelType = Panel::Type::LevelTransition;
        GameObject& uiObject = GameObject::Create("UIManager");
        // Kept inactive until both panel pointers are set, so the manager is not activated without
        // them.
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<UIManager>();
        ui->gamePanel = gamePanel;
        ui->levelTransitionPanel = otherPanel;
        uiObject.SetActive(true);
        ui->ShowPanel(Panel::Type::Game);
        engine.Step();
    }

    // A step of kind T on its own object, woken and waiting; indicator steps get a helper, an indicator
    // and both points.
    template <class T>
    T& Place(TutorialID id) {
        GameObject& object = GameObject::Create("Step");
        object.SetActive(false);
        // The helper is added before the step and while the object is inactive, so it is already
        // there when the step wakes.
        if constexpr (std::is_base_of_v<IndicatorTutorial, T>) object.AddComponent<TutorialWithIndicatorHelper>();
        T& step = object.AddComponent<T>();
        step.tutorialID = id;
        // These fields belong to indicator steps; if constexpr drops the block for other kinds,
        // which would not compile with it.
        if constexpr (std::is_base_of_v<IndicatorTutorial, T>) {
            step.indicatorTemplate = Template("Arrow", [](GameObject&) {});
            GameObject& point = GameObject::Create("IndicatorPoint", object.transform());
            point.transform().SetPosition(Vector3(3.0f, 2.0f, 1.0f));
            step.indicatorPoint = point.transform();
            GameObject& view = GameObject::Create("CameraPoint", object.transform());
            // Seen from the indicator point, this is 10 higher and 9 further along z, at the same
            // x.
            view.transform().SetPosition(Vector3(3.0f, 12.0f, 10.0f));
            step.cameraPoint = view.transform();
        }
        object.SetActive(true);
        return step;
    }

    // Place adds a helper only to steps derived from IndicatorTutorial.
    TutorialWithIndicatorHelper* HelperOf(const Tutorial& step) const {
        return step.GetComponent<TutorialWithIndicatorHelper>();
    }

    // Opens a panel over the game panel (the last selected panel is no longer the game panel).
    void CoverGamePanel() { ui->ShowPanel(Panel::Type::LevelTransition); }
    void UncoverGamePanel() { ui->ShowPanel(Panel::Type::Game); }

    template <class E>
    static void Raise() {
        // Execute gets no arguments, so this fits events whose handlers take none.
        EventManager::Get<E>().Execute();
    }

    // Declared first, so it exists before anything is spawned and is destroyed after the
    // connections and the recorder.
    TestEngine engine;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    TutorialManager* manager = nullptr;
    CameraController* camera = nullptr;
    UIManager* ui = nullptr;
    GamePanel* gamePanel = nullptr;
    LevelTransitionPanel* otherPanel = nullptr;
    StepEvents events;
    // Holds the address of events, so it must stay declared after it: members are destroyed in
    // reverse order. The engine member cannot be copied, so neither can the scene, and that
    // address stays valid.
    ScopedConnection startConnection =
        EventManager::Get<TutorialStarted>().Connect(&events, &StepEvents::OnStarted);
    ScopedConnection endConnection = EventManager::Get<TutorialEnded>().Connect(&events, &StepEvents::OnEnded);
};
