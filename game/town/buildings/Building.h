#pragma once
#include <optional>

#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class GameObject;
class Transform;
class Tutorial;

// Base of every town building: its kind and instance number, its camera points, and the building
// tutorial shown when the town reveals the kind. Kinds specialise it in their own classes.
class Building : public Behaviour {
public:
    ::BuildingID buildingID{};           // per-object setting
    int buildingSubID = 0;               // 0 for the town template's instance; unlock spots set others
    Ref<Transform> buildingCameraPoint;  // may be absent
    Ref<Transform> buildingCameraPointForTutorial;
    std::optional<Template> buildingTutorialIndicatorTemplate;  // none: the building has no tutorial
    Ref<Transform> buildingTutorialIndicatorPoint;
    float tutorialWaitingDuration = 2.0f;  // 0 or less: no completion by itself
    bool canTutorialInterrupted = false;
    float waitingDurationForInterruption = 0.0f;

    ::BuildingID BuildingID() const { return buildingID; }
    int BuildingSubID() const { return buildingSubID; }
    void SetBuildingSubID(int subID) { buildingSubID = subID; }
    Transform* BuildingCameraPoint() const { return buildingCameraPoint.Get(); }
    Transform* BuildingCameraPointForTutorial() const { return buildingCameraPointForTutorial.Get(); }
    bool IsBuildingTutorialActive() const { return isBuildingTutorialActive; }

    // tutorial may be none; it is what TutorialEnded carries. A building without an indicator template
    // ends it at once, so nothing waits for it.
    virtual void StartBuildingTutorial(Tutorial* tutorial);
    // Acts on the first call of a running tutorial only.
    virtual void CompleteBuildingTutorial();

protected:
    void OnDestroy() override;

    Ref<GameObject> buildingIndicator;
    bool isBuildingTutorialActive = false;
    bool _canInterrupt = false;
    Ref<Tutorial> _buildingTutorial;

private:
    void OnFingerDown();
};
