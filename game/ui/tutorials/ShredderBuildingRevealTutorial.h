#pragma once
#include "game/ui/tutorials/BuildingRevealTutorial.h"
#include "platform/engine/Routine.h"

// The first junk collected starts the step at once (the player's input goes off for a moment) and,
// startDelay seconds of game time later, completes it and reveals the shredder with its building
// tutorial, pulsing the HUD's junk icon and showing its arrow until that tutorial ends.
class ShredderBuildingRevealTutorial final : public BuildingRevealTutorial {
public:
    float startDelay = 0.25f;  // seconds of game time

protected:
    void OnEnable() override;  // JunkCollected, TutorialEnded
    void OnDisable() override;

private:
    void OnJunkCollected();
    void OnTutorialEnded(Tutorial* tutorial);
    Routine RevealAfterDelay();

    bool _isTutorialTriggered = false;
};
