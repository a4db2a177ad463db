#pragma once
#include "game/ui/panels/BuildingPanel.h"

class IndependentBuyButtonsHolder;
class MuseumBuilding;
class UpgradeHoldersContainer;

// The museum's building panel: its upgrade rows and, until the cashier is hired, the hire-cashier offer
// at the museum's cashier price.
class MuseumBuildingPanel : public BuildingPanel {
public:
    Ref<IndependentBuyButtonsHolder> hireCashierHolder;    // may be absent
    Ref<UpgradeHoldersContainer> upgradeHoldersContainer;  // may be absent

protected:
    void OnEnable() override;   // after the base: finds the museum, offers the cashier while not hired
    void OnDisable() override;  // removes the offer's listener

private:
    void OnHireCashierTransactionCompleted(bool withRewarded);

    Ref<MuseumBuilding> _museumBuilding;
    Ref<IndependentBuyButtonsHolder> _subscribedHolder;
};
