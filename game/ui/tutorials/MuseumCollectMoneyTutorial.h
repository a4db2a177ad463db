#pragma once
#include "game/ui/tutorials/IndicatorTutorial.h"

// The museum's cash desk pays out: shown when its queue is full.
class MuseumCollectMoneyTutorial final : public IndicatorTutorial {
protected:
    void OnEnable() override;  // MuseumCashDeskQueueCapacityReached
    void OnDisable() override;

private:
    void OnQueueCapacityReached();
};
