/*
 * Moves the road's object between two layers as the ReleaseToDig tutorial starts and ends, hearing
 * both events only while the component is enabled.
 */
#include "game/flow/gates/LevelGateRoad.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace {
bool IsReleaseToDig(const Tutorial* tutorial) {
    // A null tutorial counts as a different one, so such an event leaves the layer alone.
    return tutorial && tutorial->tutorialID == TutorialID::ReleaseToDig;
}
}  // namespace

void LevelGateRoad::OnEnable() {
    EventManager::Get<TutorialStarted>().AddListener(this, &LevelGateRoad::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().AddListener(this, &LevelGateRoad::OnTutorialEnded);
}

void LevelGateRoad::OnDisable() {
    // Each removal names the same object and method as its AddListener call in OnEnable, which
    // keeps repeated enabling from stacking up listeners.
    EventManager::Get<TutorialStarted>().RemoveListener(this, &LevelGateRoad::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &LevelGateRoad::OnTutorialEnded);
}

void LevelGateRoad::OnTutorialStarted(Tutorial* tutorial) {
    if (IsReleaseToDig(tutorial)) gameObject().SetLayer(LayerMask::NameToLayer("Default"));
}

void LevelGateRoad::OnTutorialEnded(Tutorial* tutorial) {
    if (IsReleaseToDig(tutorial)) gameObject().SetLayer(LayerMask::NameToLayer("Ground"));
}
