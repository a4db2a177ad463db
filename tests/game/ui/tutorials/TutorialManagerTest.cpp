/*
 * Runs the tutorial manager in a small test engine and checks which steps it holds as active.
 * Steps are announced through the shared TutorialStarted and TutorialEnded events, not by calls on
 * the manager, so the tests raise events and then read IsAnyTutorialActive and ActiveTutorials.
 * The Tutorials fixture spawns one manager and two steps and runs a frame before a test raises
 * anything. Further tests destroy listed steps, load a second scene with its own manager, start a
 * step already saved as completed, and let a building run a tutorial by itself.
 */
#include "game/ui/tutorials/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/town/buildings/Building.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEngine.h"

namespace {

struct Tutorials {
    Tutorials() {
        manager = &engine.Spawn<TutorialManager>("TutorialManager");
        a = &engine.Spawn<Tutorial>("StepA");
        b = &engine.Spawn<Tutorial>("StepB");
        // The identifiers are set before the first frame because a step looks at its identifier
        // when it starts.
        a->tutorialID = TutorialID::CollectSoil;
        b->tutorialID = TutorialID::CollectMoney;
        engine.Step();
    }
    // The event carries a pointer, so a test can also announce a missing step with nullptr.
    static void Start(Tutorial* step) { EventManager::Get<TutorialStarted>().Execute(step); }
    static void End(Tutorial* step) { EventManager::Get<TutorialEnded>().Execute(step); }

    // Declared first, so the engine exists before the constructor body spawns into it. The
    // pointers below do not own their objects.
    TestEngine engine;
    TutorialManager* manager = nullptr;
    Tutorial* a = nullptr;
    Tutorial* b = nullptr;
};

}  // namespace

TEST(TutorialManager, ListsEachStartedStepOnceUntilItEnds) {
    enum Op { StartA, StartB, EndA, EndB, StartNone, EndNone };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        bool active;
        std::size_t listed;
    };
    // Repeated starts are not counted: StartA, StartA, EndA takes the list through sizes 1, 1, 0,
    // while a counter of starts would still stand at 1.
    const Case cases[] = {
        {"nothing started", {}, false, 0},
        {"one step running", {StartA}, true, 1},
        {"started and ended", {StartA, EndA}, false, 0},
        {"started twice, listed once", {StartA, StartA}, true, 1},
        {"started twice, one end clears it", {StartA, StartA, EndA}, false, 0},
        {"the end of a step never listed changes nothing", {StartA, EndB}, true, 1},
        {"one of two ended", {StartA, StartB, EndA}, true, 1},
        {"the last of two ended", {StartA, StartB, EndB, EndA}, false, 0},
        {"a missing step is ignored", {StartNone, StartA, EndNone}, true, 1},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so nothing listed by one case carries over to the next.
        Tutorials t;
        for (Op op : c.ops) {
            switch (op) {
                case StartA:
                    Tutorials::Start(t.a);
                    break;
                case StartB:
                    Tutorials::Start(t.b);
                    break;
                case EndA:
                    Tutorials::End(t.a);
                    break;
                case EndB:
                    Tutorials::End(t.b);
                    break;
                case StartNone:
                    Tutorials::Start(nullptr);
                    break;
                case EndNone:
                    Tutorials::End(nullptr);
                    break;
            }
        }
        EXPECT_EQ(t.manager->IsAnyTutorialActive(), c.active) << c.name;
        // The flag alone cannot show a duplicate, as it is true for one entry and for two.
        EXPECT_EQ(t.manager->ActiveTutorials().size(), c.listed) << c.name;
    }
}

// A step that goes while it runs never keeps the manager busy, whether its end comes after it was told
// to go (in the same frame) or never comes.
TEST(TutorialManager, AStepThatGoesLeavesTheList) {
    Tutorials t;
    Tutorials::Start(t.a);
    Tutorials::Start(t.b);
    // Here the component goes; further down the whole object does. Both ways must take the step
    // off the list.
    Destroy(*t.a);
    Tutorials::End(t.a);  // told to go, still there until the frame ends
    EXPECT_EQ(t.manager->ActiveTutorials().size(), 1u);

    Destroy(t.b->gameObject());
    // No end event is raised for the second step, so the list has to drop it once the frame has
    // removed its object.
    t.engine.Step();
    EXPECT_FALSE(t.manager->IsAnyTutorialActive());
    EXPECT_TRUE(t.manager->ActiveTutorials().empty());
}

// The manager outlives scene loads with its list; the next scene's manager removes itself.
TEST(TutorialManager, ASecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsItsList) {
    TestEngine engine;
    SceneManager::RegisterScene(
        0, "First", [] { GameObject::Create("TutorialManager").AddComponent<TutorialManager>(); });
    SceneManager::RegisterScene(1, "Second", [] {
        GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        GameObject::Create("Step").AddComponent<Tutorial>();
    });
    SceneManager::LoadScene(0);
    engine.Step();
    // A Ref turns false once its object is gone, so it can be tested after the load where a plain
    // pointer could not.
    const Ref<TutorialManager> first = TutorialManager::Instance;
    ASSERT_TRUE(first);
    Tutorial& lasting = engine.Spawn<Tutorial>("LastingStep");
    // The step has to outlive the load too. Otherwise the list could be empty because the step
    // went with its scene, and the test would say nothing about the manager.
    DontDestroyOnLoad(lasting.gameObject());
    EventManager::Get<TutorialStarted>().Execute(&lasting);

    SceneManager::LoadScene(1);
    engine.Step(2);
    EXPECT_EQ(TutorialManager::Instance, first);
    int managers = 0;
    // The surviving manager is not among this scene's roots, so the expected count is 0, not 1.
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        managers += root->GetComponent<TutorialManager>() != nullptr;
    EXPECT_EQ(managers, 0) << "the second one destroyed its object";
    EXPECT_TRUE(first->IsAnyTutorialActive());
    EventManager::Get<TutorialEnded>().Execute(&lasting);
    EXPECT_FALSE(first->IsAnyTutorialActive()) << "and it still hears the events";
}

TEST(Tutorial, AStepWhoseIdentifierIsCompletedRemovesItselfWhenItStarts) {
    for (bool completed : {false, true}) {
        TestEngine engine;
        SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
        // The completion must be saved before the frames below, since the step checks it when it
        // starts. The pass with false shows that a step stays otherwise.
        if (completed) save.CompleteTutorial(TutorialID::DropDirtToSell);
        GameObject& object = GameObject::Create("Step");
        Tutorial& step = object.AddComponent<Tutorial>();
        step.tutorialID = TutorialID::DropDirtToSell;
        const Ref<Tutorial> ref(step);
        engine.Step(2);
        EXPECT_EQ(static_cast<bool>(ref), !completed);
        EXPECT_TRUE(Ref<GameObject>(object)) << "the object stays";
    }
}

// The town's own reveal shows a building with no step behind it; it still counts as a tutorial running.
TEST(TutorialManager, ATownBuildingsTutorialIsListedWhileItRuns) {
    for (bool withStep : {false, true}) {
        Tutorials t;
        Building& building = t.engine.Spawn<Building>("Building");
        building.buildingTutorialIndicatorTemplate = Template("Indicator", [](GameObject&) {});
        // One second of waiting: after 0.5 s the tutorial still runs, and after 0.5 + 0.6 = 1.1 s
        // it is over.
        building.tutorialWaitingDuration = 1.0f;
        if (withStep) Tutorials::Start(t.a);
        building.StartBuildingTutorial(withStep ? t.a : nullptr);
        EXPECT_TRUE(t.manager->IsAnyTutorialActive()) << withStep;
        t.engine.StepSeconds(0.5);
        EXPECT_TRUE(t.manager->IsAnyTutorialActive()) << withStep;
        t.engine.StepSeconds(0.6);  // no camera: the wait runs from the start
        EXPECT_FALSE(building.IsBuildingTutorialActive());
        // The test raises no TutorialEnded, so the entry is cleared by the end of the building's
        // own tutorial, also when the step was already listed before it.
        EXPECT_FALSE(t.manager->IsAnyTutorialActive()) << withStep;
    }
}
