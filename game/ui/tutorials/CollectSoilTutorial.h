#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "platform/engine/Routine.h"

// Where to dig: shown startDelay seconds of game time after the game scene starts, on a save that has
// not seen it yet; ends by its timer or a tap.
class CollectSoilTutorial final : public IndicatorTutorial {
public:
    float startDelay = 1.0f;  // seconds of game time from the step's start to its showing

protected:
    void Start() override;

private:
    Routine ShowAfterDelay();
};
