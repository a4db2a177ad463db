/*
 * Starts the showing from a routine startDelay seconds after Start, unless the base Start has
 * marked the step for destruction.
 */
#include "game/ui/tutorials/CollectSoilTutorial.h"

void CollectSoilTutorial::Start() {
    IndicatorTutorial::Start();
    if (isMarkedForDestruction()) return;
    StartRoutine(ShowAfterDelay());
}

Routine CollectSoilTutorial::ShowAfterDelay() {
    co_await WaitForSeconds(startDelay);
    StartTutorial();
}
