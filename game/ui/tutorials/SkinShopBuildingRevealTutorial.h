#pragma once
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/Routine.h"

// Brings the skin shop into play; never marks its identifier completed, so it stays for good. At start
// (once the town is there, tested once per frame) a save past the first level counter with the shop
// hidden shows it silently; arriving at level counter 2 shows it silently revealDelay seconds of real
// time later and saves; arriving at level counter 4 runs the shop's building tutorial for the step.
class SkinShopBuildingRevealTutorial final : public Tutorial {
public:
    static constexpr float revealDelay = 0.5f;  // seconds of real time
    static constexpr int silentRevealLevel = 2;
    static constexpr int buildingTutorialLevel = 4;

protected:
    void Start() override;
    void OnEnable() override;  // LevelTransitionCompleted
    void OnDisable() override;

private:
    void OnLevelTransitionCompleted();
    Routine RevealOnceTheTownIsThere();
    // Recorded as revealed and shown, without BuildingRevealed, building tutorial or save.
    static void RevealSilently();
};
