#pragma once
// An indicator step as the game scene would carry one, with its helper, an indicator and both points,
// started when a test says so.
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

class TestTutorialStep final : public IndicatorTutorial {
public:
    void Show() { StartTutorial(); }

    // A new step object in the active scene, started (Awake, OnEnable) and waiting for Show.
    static TestTutorialStep& Place(TutorialID id, float duration = 3.0f) {
        GameObject& object = GameObject::Create("TestStep");
        object.SetActive(false);
        object.AddComponent<TutorialWithIndicatorHelper>();
        TestTutorialStep& step = object.AddComponent<TestTutorialStep>();
        step.tutorialID = id;
        step.tutorialDuration = duration;
        step.indicatorTemplate = Template("TestArrow", [](GameObject&) {});
        GameObject& point = GameObject::Create("TestIndicatorPoint", object.transform());
        point.transform().SetPosition(Vector3(2.0f, 1.0f, 4.0f));
        step.indicatorPoint = point.transform();
        GameObject& view = GameObject::Create("TestCameraPoint", object.transform());
        view.transform().SetPosition(Vector3(2.0f, 10.0f, -6.0f));
        step.cameraPoint = view.transform();
        object.SetActive(true);
        return step;
    }
};
