#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"

// Where a full stack goes: shown at every full stack (a new full stack shows it again) until the player
// first enters the sale area. Entering it completes the step quietly: a showing under way is left to its
// timer, and taps no longer end it.
class DropDirtToSellTruckTutorial final : public IndicatorTutorial {
protected:
    void OnEnable() override;  // PlayerStackCapacityReached, PlayerEnteredSaleArea
    void OnDisable() override;
    void OnFingerDown() override;

private:
    void OnPlayerStackCapacityReached();
    void OnPlayerEnteredSaleArea();

    bool _isLeaving = false;  // completed by the sale area; gone 0.1 s later
};
