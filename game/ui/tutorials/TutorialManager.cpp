/*
 * Keeps two lists of what is running, one of steps fed by the TutorialStarted and TutorialEnded
 * events, one of buildings fed by direct calls. Entries are Refs, so one whose object is gone
 * tests false: the query skips it and the next start or step end drops it. Awake has to settle
 * Instance before OnEnable, which subscribes only the manager that holds it.
 */
#include "game/ui/tutorials/TutorialManager.h"

#include <algorithm>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/town/buildings/Building.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"

Ref<TutorialManager> TutorialManager::Instance;

void TutorialManager::Awake() {
    // An Instance whose manager is gone tests false here, so a new manager can take its place.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Only a root object can be kept across scene loads; under a parent, the manager's lifetime
    // follows that parent.
    if (!gameObject().transform().parent()) DontDestroyOnLoad(gameObject());
}

void TutorialManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the first manager's Instance.
    if (Instance.Get() == this) Instance.Reset();
}

void TutorialManager::OnEnable() {
    if (Instance.Get() != this) return;  // a duplicate on its way out hears nothing
    EventManager::Get<TutorialStarted>().AddListener(this, &TutorialManager::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().AddListener(this, &TutorialManager::OnTutorialEnded);
}

void TutorialManager::OnDisable() {
    EventManager::Get<TutorialStarted>().RemoveListener(this, &TutorialManager::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &TutorialManager::OnTutorialEnded);
}

bool TutorialManager::IsAnyTutorialActive() const {
    // Being const, the query cannot drop gone entries; it looks past them, so a destroyed step
    // does not keep others waiting.
    const auto live = [](const auto& entry) { return static_cast<bool>(entry); };
    return std::any_of(_activeTutorials.begin(), _activeTutorials.end(), live) ||
           std::any_of(_activeBuildingTutorials.begin(), _activeBuildingTutorials.end(), live);
}

void TutorialManager::DropGone() {
    std::erase_if(_activeTutorials, [](const Ref<Tutorial>& entry) { return !entry; });
    std::erase_if(_activeBuildingTutorials, [](const Ref<Building>& entry) { return !entry; });
}

void TutorialManager::OnTutorialStarted(Tutorial* tutorial) {
    DropGone();
    if (!tutorial) return;
    // Keeps each step listed once, so a step that raises its start twice still counts as one.
    if (std::find(_activeTutorials.begin(), _activeTutorials.end(), tutorial) != _activeTutorials.end())
        return;
    _activeTutorials.emplace_back(tutorial);
}

// A step may end after it was told to go (a removal is queued to the end of the frame): comparing by
// address still finds it, and once it is gone its entry is dropped anyway.
void TutorialManager::OnTutorialEnded(Tutorial* tutorial) {
    DropGone();
    if (!tutorial) return;
    std::erase_if(_activeTutorials,
                  [tutorial](const Ref<Tutorial>& entry) { return entry.Get() == tutorial; });
}

void TutorialManager::Forget(const Tutorial& tutorial) {
    // Runs from the step's own OnDestroy, hence the comparison by address; a step that already
    // ended has no entry and nothing changes.
    std::erase_if(_activeTutorials,
                  [&tutorial](const Ref<Tutorial>& entry) { return entry.Get() == &tutorial; });
}

void TutorialManager::BuildingTutorialStarted(Building& building) {
    DropGone();
    if (std::find(_activeBuildingTutorials.begin(), _activeBuildingTutorials.end(), &building) !=
        _activeBuildingTutorials.end())
        return;
    _activeBuildingTutorials.emplace_back(building);
}

void TutorialManager::BuildingTutorialEnded(const Building& building) {
    std::erase_if(_activeBuildingTutorials,
                  [&building](const Ref<Building>& entry) { return entry.Get() == &building; });
}
