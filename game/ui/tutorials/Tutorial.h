#pragma once
#include "game/ui/tutorials/TutorialID.h"
#include "platform/engine/Behaviour.h"

// Base of every tutorial step: a component on its own object in the game scene that waits for its
// moment, shows something and ends. A step raises TutorialStarted and TutorialEnded with itself. Once
// its identifier is completed in the save it removes itself when it starts, so on a later run only the
// steps still due are there.
class Tutorial : public Behaviour {
public:
    TutorialID tutorialID{};  // per-object setting

    TutorialID GetTutorialID() const { return tutorialID; }

protected:
    // Removes the step (its component; the object stays) when its identifier is completed. A step that
    // overrides it runs this first and does nothing more once isMarkedForDestruction().
    void Start() override;
    // A step that goes leaves the tutorial manager's list of running steps.
    void OnDestroy() override;

    // The step removes itself delay seconds of game time from now.
    void RemoveTutorial(float delay = 0.0f);
    // The save lists the step's identifier as completed (false without a save).
    bool IsCompleted() const;
    // Marks the step's identifier completed in the save (in memory; stored with the next save cycle).
    void MarkCompleted() const;
};
