#pragma once
#include "game/ui/tutorials/BuildingRevealTutorial.h"

// The sales truck's first departure completes the step at once and, tutorialDelay seconds of real time
// later, reveals the sifting building with its building tutorial.
class SiftingBuildingRevealTutorial final : public BuildingRevealTutorial {
public:
    float tutorialDelay = 2.0f;  // seconds of real time

protected:
    void OnEnable() override;  // SalesTruckStartToMove
    void OnDisable() override;

private:
    void OnSalesTruckStartToMove();
};
