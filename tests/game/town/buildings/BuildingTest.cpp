/*
 * Runs a building's tutorial from start to end and checks when it ends, how often the end is
 * announced, and what it does with the indicator, the camera and the tap listener. The scene
 * fixture supplies a camera rig, a building with its camera and indicator points, and a tutorial
 * step; a listener notes each ended event with its time. Tests set the building's durations before
 * starting the tutorial, then step the engine and raise taps through the event manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/town/buildings/Building.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace {

// Counts every call of the virtual completion, as an override would see them.
class CountingBuilding final : public Building {
public:
    int completeCalls = 0;
    void CompleteBuildingTutorial() override {
        // Counted before the base class decides anything, so a call that finds no tutorial running
        // is counted too.
        ++completeCalls;
        Building::CompleteBuildingTutorial();
    }
};

// Registers its own address for as long as it lives, so it must not be copied or moved. Removal in
// the destructor keeps one scene's listener from hearing the events of the next.
struct EndedListener {
    std::vector<Tutorial*> ended;
    std::vector<float> times;
    void OnEnded(Tutorial* tutorial) {
        ended.push_back(tutorial);
        times.push_back(Time::time());
    }
    EndedListener() { EventManager::Get<TutorialEnded>().AddListener(this, &EndedListener::OnEnded); }
    ~EndedListener() { EventManager::Get<TutorialEnded>().RemoveListener(this, &EndedListener::OnEnded); }
};

struct TutorialScene {
    TutorialScene() {
        GameObject& rig = GameObject::Create("CameraRig");
        camera = &rig.AddComponent<CameraController>();
        GameObject& object = GameObject::Create("Building");
        object.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        building = &object.AddComponent<CountingBuilding>();
        GameObject& point = GameObject::Create("TutorialCameraPoint", object.transform());
        point.transform().SetLocalPosition(Vector3(0.0f, 8.0f, -6.0f));
        building->buildingCameraPointForTutorial = point.transform();
        GameObject& indicatorPoint = GameObject::Create("IndicatorPoint", object.transform());
        indicatorPoint.transform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
        building->buildingTutorialIndicatorPoint = indicatorPoint.transform();
        // An empty object is enough, since the tests find the indicator by its name alone.
        building->buildingTutorialIndicatorTemplate = Template("Indicator", [](GameObject&) {});
        step = &engine.Spawn<Tutorial>("Step");
        step->tutorialID = TutorialID::SiftingReveal;
    }

    // Searches the scene's roots only, so the indicator has to be unparented to be found. One
    // already marked for destruction counts as gone.
    GameObject* Indicator() const {
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name == "Indicator" && !root->isMarkedForDestruction()) return root;
        return nullptr;
    }

    // Declared first, so the engine exists before the listener subscribes and is still there when
    // the listener, declared last and destroyed first, unsubscribes.
    TestEngine engine;
    CameraController* camera = nullptr;
    CountingBuilding* building = nullptr;
    Tutorial* step = nullptr;
    EndedListener listener;
};

struct TimingCase {
    const char* name;
    float waitingDuration;
    bool canInterrupt;
    float interruptionDelay;
    double tapAt;      // seconds after the start; the camera arrives at 1 s
    double expectEnd;  // seconds after the start
};

}  // namespace

TEST(BuildingTutorial, EndsOnceByTimerOrByAnAllowedTap) {
    // The wait and the interruption delay both count from the camera's arrival at 1 s. A 2 s wait
    // therefore ends at 3 s. With a delay of 0.5 s, a tap at 1.25 s comes 0.25 s after arrival and
    // is ignored, while one at 2 s comes 1 s after it and ends the tutorial there.
    const TimingCase cases[] = {
        {"timed, taps ignored", 2.0f, false, 0.0f, 2.0, 3.0},
        {"tap after the interruption delay", 2.0f, true, 0.5f, 2.0, 2.0},
        {"tap before the interruption delay", 2.0f, true, 0.5f, 1.25, 3.0},
        {"tap during the camera's flight", 2.0f, true, 0.0f, 0.5, 3.0},
        // No timer and no interruption allowed: a tap after the arrival ends it, so it cannot hang.
        {"no timer, no interruption", 0.0f, false, 0.0f, 2.0, 2.0},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialScene scene;
        scene.building->tutorialWaitingDuration = c.waitingDuration;
        scene.building->canTutorialInterrupted = c.canInterrupt;
        scene.building->waitingDurationForInterruption = c.interruptionDelay;
        const float start = Time::time();
        scene.building->StartBuildingTutorial(scene.step);
        EXPECT_TRUE(scene.building->IsBuildingTutorialActive());

        scene.engine.StepSeconds(c.tapAt);
        EventManager::Get<FingerDown>().Execute();
        // Each case runs 6 s in total, well past the latest expected end at 3 s, so a second end
        // event would be caught.
        scene.engine.StepSeconds(6.0 - c.tapAt);

        ASSERT_EQ(scene.listener.ended.size(), 1u);
        EXPECT_EQ(scene.listener.ended[0], scene.step);
        EXPECT_NEAR(scene.listener.times[0] - start, c.expectEnd, 0.05);
        EXPECT_FALSE(scene.building->IsBuildingTutorialActive());
        // A tap that ended it early leaves the timed completion to find nothing running.
        const bool tapEnded = c.expectEnd < 2.9;
        // The tap at 2 s with a 2 s wait gives two calls: one from the tap, one from the timer at
        // 3 s. With no wait set there is no timer, which leaves the tap's call alone.
        EXPECT_EQ(scene.building->completeCalls, tapEnded && c.waitingDuration > 0.0f ? 2 : 1);
    }
}

TEST(BuildingTutorial, ShowsTheIndicatorAndHandsTheCameraBack) {
    TutorialScene scene;
    // The count before the start is the baseline, so listeners that belong to other objects do not
    // matter.
    const int fingerListeners = EventManager::Get<FingerDown>().ListenerCount();
    scene.building->StartBuildingTutorial(scene.step);

    GameObject* indicator = scene.Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->transform().parent(), nullptr);
    // The building stands at height 0 and the point 3 above it, so the parentless indicator must
    // have taken the point's world position.
    EXPECT_NEAR(indicator->transform().position().y, 3.0f, 1e-4f);
    EXPECT_EQ(EventManager::Get<FingerDown>().ListenerCount(), fingerListeners + 1);
    scene.engine.StepSeconds(1.1);
    EXPECT_FALSE(scene.camera->CanFollow());

    // Brings the total to 3.1 s. The durations are left at the building's defaults here, so this
    // relies on those ending the tutorial by then.
    scene.engine.StepSeconds(2.0);
    ASSERT_EQ(scene.listener.ended.size(), 1u);
    EXPECT_TRUE(scene.camera->CanFollow());
    EXPECT_EQ(EventManager::Get<FingerDown>().ListenerCount(), fingerListeners);
    EXPECT_NE(scene.Indicator(), nullptr);  // it goes half a second after the end
    scene.engine.StepSeconds(0.6);
    EXPECT_EQ(scene.Indicator(), nullptr);
}

TEST(BuildingTutorial, WaitsOnUnscaledTime) {
    TutorialScene scene;
    scene.building->StartBuildingTutorial(scene.step);
    scene.engine.StepSeconds(1.1);  // the camera has arrived
    // Time is stopped only after the flight, so the wait alone is under test; counted in scaled
    // time it would never run out.
    Time::SetTimeScale(0.0f);
    scene.engine.StepSeconds(2.0);
    EXPECT_EQ(scene.listener.ended.size(), 1u);
}

TEST(BuildingTutorial, WithNothingToShowEndsAtOnce) {
    TutorialScene scene;
    scene.building->buildingTutorialIndicatorTemplate.reset();
    const int fingerListeners = EventManager::Get<FingerDown>().ListenerCount();

    scene.building->StartBuildingTutorial(scene.step);
    // No frame is stepped in between, so the end must be announced inside the start call itself.
    ASSERT_EQ(scene.listener.ended.size(), 1u);
    EXPECT_EQ(scene.listener.ended[0], scene.step);
    EXPECT_FALSE(scene.building->IsBuildingTutorialActive());
    EXPECT_EQ(EventManager::Get<FingerDown>().ListenerCount(), fingerListeners);
    EXPECT_EQ(scene.Indicator(), nullptr);

    // Without a step the end still goes out, carrying none.
    scene.building->StartBuildingTutorial(nullptr);
    ASSERT_EQ(scene.listener.ended.size(), 2u);
    EXPECT_EQ(scene.listener.ended[1], nullptr);
    // Leaves time for a delayed completion, which must not announce a further end.
    scene.engine.StepSeconds(4.0);
    EXPECT_EQ(scene.listener.ended.size(), 2u);
}

TEST(BuildingTutorial, CompletionWithoutARunningTutorialDoesNothing) {
    TutorialScene scene;
    scene.building->CompleteBuildingTutorial();
    scene.engine.Step(2);
    EXPECT_TRUE(scene.listener.ended.empty());
    EXPECT_TRUE(scene.camera->CanFollow());
}
