#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "platform/engine/Routine.h"

// Points at the level's gate once money is in hand: startDelay seconds of real time after each
// collection of the truck's money (each collection schedules its own start). Stays only with money
// gates: once the tuning is there (tested once per frame) the step removes itself under key gates.
class UnlockGateWithMoneyTutorial final : public IndicatorTutorial {
public:
    float startDelay = 2.0f;  // seconds of real time

protected:
    void Start() override;
    void OnEnable() override;  // SalesTruckMoneyCollected
    void OnDisable() override;

private:
    void OnSalesTruckMoneyCollected();
    Routine KeepForMoneyGates();
};
