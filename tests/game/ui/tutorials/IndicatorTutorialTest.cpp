#include "game/ui/tutorials/IndicatorTutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/events/ScopedConnection.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace {

// An indicator step that starts when the test says so.
class ShownStep final : public IndicatorTutorial {
public:
    void Show() { StartTutorial(); }
};

struct EndLog {
    std::vector<Tutorial*> ended;
    void OnEnded(Tutorial* step) { ended.push_back(step); }
};

// A camera rig, the save, the manager and one step with its helper, indicator and points.
struct StepScene {
    explicit StepScene(float duration = 3.0f) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        manager = &engine.Spawn<TutorialManager>("TutorialManager");
        camera = &engine.Spawn<CameraController>("CameraRig");

        GameObject& object = GameObject::Create("StepObject");
        object.SetActive(false);
        helper = &object.AddComponent<TutorialWithIndicatorHelper>();
        step = &object.AddComponent<ShownStep>();
        step->tutorialID = TutorialID::CollectMoney;
        step->tutorialDuration = duration;
        step->indicatorTemplate = Template("Arrow", [](GameObject&) {});
        GameObject& point = GameObject::Create("IndicatorPoint");
        point.transform().SetPosition(Vector3(4.0f, 1.0f, 2.0f));
        step->indicatorPoint = point.transform();
        GameObject& view = GameObject::Create("CameraPoint");
        view.transform().SetPosition(Vector3(4.0f, 9.0f, -8.0f));
        step->cameraPoint = view.transform();
        object.SetActive(true);
        engine.Step();
    }

    static void Tap() { EventManager::Get<FingerDown>().Execute(); }
    int Ended() const { return static_cast<int>(log.ended.size()); }

    TestEngine engine;
    SaveManager* save = nullptr;
    TutorialManager* manager = nullptr;
    CameraController* camera = nullptr;
    TutorialWithIndicatorHelper* helper = nullptr;
    ShownStep* step = nullptr;
    EndLog log;
    ScopedConnection ends = EventManager::Get<TutorialEnded>().Connect(&log, &EndLog::OnEnded);
};

}  // namespace

// The common life: shown with its indicator and the camera on its way; once the camera is there the
// step stays tutorialDuration seconds of real time, then ends, is marked completed and goes 0.1 s later,
// leaving its object and helper behind.
TEST(IndicatorTutorial, AShowingEndsByItsRealTimeTimerOnceTheCameraHasArrived) {
    StepScene scene;
    scene.step->Show();
    EXPECT_TRUE(scene.manager->IsAnyTutorialActive());
    ASSERT_NE(scene.helper->IndicatorGO(), nullptr);
    EXPECT_EQ(scene.helper->IndicatorGO()->transform().position(), Vector3(4.0f, 1.0f, 2.0f));
    EXPECT_TRUE(scene.camera->IsMovingToPoint());
    EXPECT_FALSE(scene.helper->HasPendingCompletion());

    scene.engine.StepSeconds(TutorialWithIndicatorHelper::cameraMoveDuration + 0.05);
    EXPECT_TRUE(scene.helper->HasPendingCompletion());
    Time::SetTimeScale(0.0f);  // the timer runs on real time
    scene.engine.StepSeconds(2.9);
    EXPECT_EQ(scene.Ended(), 0);
    scene.engine.StepSeconds(0.15);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(scene.log.ended, std::vector<Tutorial*>{scene.step});
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
    EXPECT_TRUE(scene.save->IsTutorialCompleted(TutorialID::CollectMoney));
    EXPECT_TRUE(scene.camera->CanFollow());
    EXPECT_EQ(scene.helper->IndicatorGO(), nullptr);

    const Ref<ShownStep> step(scene.step);
    const Ref<TutorialWithIndicatorHelper> helper(scene.helper);
    scene.engine.StepSeconds(IndicatorTutorial::removalDelay + 0.05);
    EXPECT_FALSE(step);
    EXPECT_TRUE(helper);
    StepScene::Tap();
    EXPECT_EQ(scene.Ended(), 1);
}

// Nothing is timed when the duration is 0 or less or when the camera is taken away before it arrives:
// such a showing waits for a tap. A tap while idle does nothing.
TEST(IndicatorTutorial, WithoutATimerOnlyATapEndsTheShowing) {
    enum class Case { ZeroDuration, NegativeDuration, CameraTakenAway, CameraFollowsAgain };
    for (Case c :
         {Case::ZeroDuration, Case::NegativeDuration, Case::CameraTakenAway, Case::CameraFollowsAgain}) {
        StepScene scene(c == Case::ZeroDuration ? 0.0f : c == Case::NegativeDuration ? -1.0f : 3.0f);
        StepScene::Tap();
        EXPECT_EQ(scene.Ended(), 0) << "idle";
        scene.step->Show();
        scene.engine.StepSeconds(0.5);
        if (c == Case::CameraTakenAway)
            scene.camera->MoveToPoint(scene.step->indicatorPoint->transform(), 0.5f);
        if (c == Case::CameraFollowsAgain) scene.camera->SetCanFollow(true);
        scene.engine.StepSeconds(10.0);
        EXPECT_EQ(scene.Ended(), 0) << static_cast<int>(c);
        EXPECT_FALSE(scene.helper->HasPendingCompletion()) << static_cast<int>(c);
        EXPECT_TRUE(scene.manager->IsAnyTutorialActive()) << static_cast<int>(c);
        StepScene::Tap();
        EXPECT_EQ(scene.Ended(), 1) << static_cast<int>(c);
        EXPECT_FALSE(scene.manager->IsAnyTutorialActive()) << static_cast<int>(c);
    }
}

// A tap during the camera's flight ends the step at once; the camera follows again and no timed end
// comes after.
TEST(IndicatorTutorial, ATapDuringTheCameraMoveEndsItOnceAndForAll) {
    StepScene scene;
    scene.step->Show();
    scene.engine.StepSeconds(0.4);
    StepScene::Tap();
    EXPECT_EQ(scene.Ended(), 1);
    EXPECT_TRUE(scene.camera->CanFollow());
    EXPECT_FALSE(scene.camera->IsMovingToPoint());
    EXPECT_EQ(scene.helper->IndicatorGO(), nullptr);
    scene.engine.StepSeconds(6.0);
    EXPECT_EQ(scene.Ended(), 1);
}

// Shown again while showing, the step has one indicator, the new one.
TEST(IndicatorTutorial, ShowingAgainReplacesTheIndicator) {
    StepScene scene;
    scene.step->Show();
    const Ref<GameObject> first(scene.helper->IndicatorGO());
    scene.engine.StepSeconds(0.5);
    scene.step->Show();
    scene.engine.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(scene.helper->IndicatorGO(), nullptr);
    EXPECT_EQ(scene.manager->ActiveTutorials().size(), 1u);
}

// A step that goes while it shows is not cut short: its timer still ends the showing, so the camera
// comes back, the indicator goes and whoever waits for the end hears it.
TEST(IndicatorTutorial, AShowingWhoseStepWentStillEndsByItsTimer) {
    StepScene scene;
    scene.step->Show();
    scene.engine.StepSeconds(1.5);
    Destroy(*scene.step);
    scene.engine.Step();
    EXPECT_FALSE(scene.manager->IsAnyTutorialActive());
    StepScene::Tap();
    EXPECT_EQ(scene.Ended(), 0) << "taps no longer reach it";

    scene.engine.StepSeconds(3.0);
    ASSERT_EQ(scene.Ended(), 1);
    EXPECT_EQ(scene.log.ended.front(), nullptr) << "the step is gone, so none is named";
    EXPECT_TRUE(scene.camera->CanFollow());
    EXPECT_EQ(scene.helper->IndicatorGO(), nullptr);
}
