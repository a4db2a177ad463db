/*
 * Runs a building's tutorial: it places an indicator at the building, sends the camera there and,
 * on arrival, starts the timers that let the tutorial finish. StartBuildingTutorial opens it; a
 * delayed call or an accepted tap leads to CompleteBuildingTutorial, which raises TutorialEnded
 * and lets the camera follow again. isBuildingTutorialActive marks the time between the two and
 * tells a restart and OnDestroy whether the FingerDown listener is in place.
 */
#include "game/town/buildings/Building.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

void Building::StartBuildingTutorial(Tutorial* tutorial) {
    _buildingTutorial = tutorial ? Ref<Tutorial>(tutorial) : Ref<Tutorial>();
    if (!buildingTutorialIndicatorTemplate) {
        // Nothing to show: end at once, so whoever waits for TutorialEnded is not left waiting.
        isBuildingTutorialActive = true;
        CompleteBuildingTutorial();
        return;
    }
    if (isBuildingTutorialActive) {
        // A restart replaces the running one: one indicator, one tap handler.
        Destroy(buildingIndicator);
    } else {
        EventManager::Get<FingerDown>().AddListener(this, &Building::OnFingerDown);
    }
    isBuildingTutorialActive = true;
    // Offers and other steps wait while the camera shows the building, with or without a step behind it.
    if (TutorialManager* manager = TutorialManager::Instance.Get()) manager->BuildingTutorialStarted(*this);
    const Vector3 position =
        buildingTutorialIndicatorPoint ? buildingTutorialIndicatorPoint->position() : transform().position();
    buildingIndicator =
        Ref<GameObject>(Instantiate(*buildingTutorialIndicatorTemplate, position, Math::identity));

    // The camera move and the delayed calls can outlive this building, so each callback holds a
    // Ref and tests it before touching a member.
    Ref<Building> self(this);
    auto arrived = [self] {
        if (!self) return;
        if (self->tutorialWaitingDuration > 0.0f) {
            // Counted from the camera's arrival, not from the start of the tutorial. With the
            // defaults (2.0 seconds, no interruption) this call is the one way to completion and
            // taps are ignored.
            Tweens::DelayedCall(
                self->tutorialWaitingDuration,
                [self] {
                    if (self) self->CompleteBuildingTutorial();
                },
                true);
        }
        // Without a timer a tap is the only way out, whatever the settings say.
        if (self->canTutorialInterrupted || self->tutorialWaitingDuration <= 0.0f) {
            Tweens::DelayedCall(
                self->waitingDurationForInterruption,
                [self] {
                    if (self) self->_canInterrupt = true;
                },
                true);
        }
    };
    CameraController* camera = CameraController::Instance.Get();
    Transform* point = buildingCameraPointForTutorial.Get();
    if (camera && point) {
        camera->MoveToPoint(*point, 1.0f, arrived);
    } else {
        arrived();
    }
}

void Building::CompleteBuildingTutorial() {
    if (!isBuildingTutorialActive) return;
    // Cleared before the manager and the listeners are told, so a call coming back in from one of
    // them, or a later timer, stops at the check above.
    isBuildingTutorialActive = false;
    if (TutorialManager* manager = TutorialManager::Instance.Get()) manager->BuildingTutorialEnded(*this);
    // The indicator stays for another half second, but the reference is dropped at once, so it no
    // longer counts as this building's.
    Destroy(buildingIndicator, 0.5f);
    buildingIndicator = nullptr;
    Tutorial* tutorial = _buildingTutorial.Get();
    EventManager::Get<TutorialEnded>().Execute(tutorial);
    if (CameraController* camera = CameraController::Instance.Get()) camera->SetCanFollow(true, 0.0f);
    EventManager::Get<FingerDown>().RemoveListener(this, &Building::OnFingerDown);
}

void Building::OnFingerDown() {
    if ((canTutorialInterrupted || tutorialWaitingDuration <= 0.0f) && _canInterrupt)
        CompleteBuildingTutorial();
}

void Building::OnDestroy() {
    if (TutorialManager* manager = TutorialManager::Instance.Get()) manager->BuildingTutorialEnded(*this);
    if (isBuildingTutorialActive)
        EventManager::Get<FingerDown>().RemoveListener(this, &Building::OnFingerDown);
    Destroy(buildingIndicator);
}
