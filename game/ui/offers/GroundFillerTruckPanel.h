#pragma once
#include "game/ui/panels/BuildingPanel.h"
#include "platform/engine/Ref.h"

class DiggableGround;
class GroundFillerTruck;
class IndependentBuyButtonsHolder;

// Offers a refill of an emptied dig ground, bound by the truck standing beside it, for money or for a
// rewarded advertisement.
class GroundFillerTruckPanel : public BuildingPanel {
public:
    static constexpr int refillPrice = 50;

    Ref<IndependentBuyButtonsHolder> fillTheGroundButtonsHolder;  // may be absent

    // Set by the truck when the player steps into its area, before the panel is shown.
    void InitializePanel(GroundFillerTruck& truck, DiggableGround& ground);
    // The refill has been paid (with money, or with a rewarded advertisement): back to the previous panel,
    // the ground is refilled and the truck drives away.
    void OnFillTheGroundTransactionCompleted(bool withRewarded);

    GroundFillerTruck* Truck() const { return _groundFillerTruck.Get(); }
    DiggableGround* Ground() const { return _diggableGround.Get(); }

protected:
    void OnEnable() override;   // checks the buy trio at the refill price and listens to it
    void OnDisable() override;  // removes the listener

private:
    Ref<IndependentBuyButtonsHolder> _subscribedHolder;
    Ref<DiggableGround> _diggableGround;
    Ref<GroundFillerTruck> _groundFillerTruck;
};
