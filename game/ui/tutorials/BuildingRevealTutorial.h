#pragma once
#include "game/town/buildings/BuildingID.h"
#include "game/ui/tutorials/Tutorial.h"

// Base of the steps that bring a town building into play: the step raises TutorialStarted and hands
// itself to the town's reveal, whose building tutorial raises TutorialEnded with it at its end.
class BuildingRevealTutorial : public Tutorial {
protected:
    // TutorialStarted (unless the step has raised it already), then the town reveals buildingID with this
    // step. Without a town the step ends at once (logged), so nothing waits on a reveal that cannot come.
    void RevealWithTutorial(BuildingID buildingID, bool raiseStarted = true);
};
