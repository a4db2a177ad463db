#pragma once
#include "game/ui/panels/BuildingPanel.h"

class IndependentBuyButtonsHolder;
class Text;
class UpgradeHoldersContainer;
class WorkerBuilding;

// The worker building's panel: the hire-worker offer at the price of the next hire, "HIRE WORKER (n/max)",
// while a slot is free, and the workers' upgrade rows, shown exactly while a worker is hired.
class WorkerBuildingPanel : public BuildingPanel {
public:
    Ref<IndependentBuyButtonsHolder> hireWorkerHolder;     // may be absent
    Ref<UpgradeHoldersContainer> upgradeHoldersContainer;  // may be absent
    Ref<Text> hireWorkerText;                              // may be absent

protected:
    void OnEnable() override;   // after the base: finds the worker building, sets the offer and the rows
    void OnDisable() override;  // removes the offer's listener

private:
    void OnHireWorkerTransactionCompleted(bool withRewarded);
    // The offer for the next hire, or hidden without a free slot.
    void RefreshHireOffer();
    void SetRowsShown(bool shown);

    Ref<WorkerBuilding> _workerBuilding;
    Ref<IndependentBuyButtonsHolder> _subscribedHolder;
};
