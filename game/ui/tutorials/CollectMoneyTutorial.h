#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"

// The truck's money must be picked up: shown when the sales truck comes back with it.
class CollectMoneyTutorial final : public IndicatorTutorial {
protected:
    void OnEnable() override;  // SalesTruckReturns
    void OnDisable() override;

private:
    void OnSalesTruckReturns();
};
