#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Building;
class Tutorial;

// Knows whether any tutorial runs, so offers and other steps keep out of its way: the steps between
// their TutorialStarted and TutorialEnded, and the town's building tutorials while they run. Kept across
// scene loads; a second manager destroys its own object. Main thread only.
class TutorialManager final : public Behaviour {
public:
    // The first manager; a later one leaves it unchanged.
    static Ref<TutorialManager> Instance;

    // True while a started step has not ended (nor gone) or a building tutorial runs.
    bool IsAnyTutorialActive() const;
    // The running steps, each once, in the order they started (gone ones may linger until the next
    // event).
    const std::vector<Ref<Tutorial>>& ActiveTutorials() const { return _activeTutorials; }

    // Handlers of TutorialStarted and TutorialEnded. A missing step is ignored; a step already listed is
    // not listed again; ending a step that is not listed changes nothing.
    void OnTutorialStarted(Tutorial* tutorial);
    void OnTutorialEnded(Tutorial* tutorial);
    // A step that goes is taken off the list (called by the step itself).
    void Forget(const Tutorial& tutorial);

    // A building's own tutorial, listed from its start to its end (or the building's end).
    void BuildingTutorialStarted(Building& building);
    void BuildingTutorialEnded(const Building& building);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropGone();

    std::vector<Ref<Tutorial>> _activeTutorials;
    std::vector<Ref<Building>> _activeBuildingTutorials;
};
