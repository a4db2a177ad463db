#pragma once
#include <string>
#include <string_view>

#include "game/framework/statemachine/IState.h"
#include "platform/engine/Ref.h"

class SalesBuilding;
class SalesTruckMovementController;

// The truck's trip: it leaves 0.5 s after the load filled, waits at the exchange point while the
// building swaps the load for money, and drives on to the path's end. The upgrade pad is closed meanwhile.
class WaitingForTruckToReturn final : public IState {
public:
    static constexpr float truckStartDelay = 0.5f;

    // A positive exchangeTimer (a save taken during the wait) means the truck already waits there.
    WaitingForTruckToReturn(std::string stateID, SalesBuilding& salesBuilding, float exchangeTimer);
    ~WaitingForTruckToReturn() override;

    std::string_view StateID() const override { return _stateID; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    bool IsTruckReturned() const { return _isTruckReturned; }
    bool IsTruckReachedExchangePoint() const { return _isTruckReachedExhangePoint; }

private:
    void OnPathEnded() { _isTruckReturned = true; }
    void OnExchangePointReached() { _isTruckReachedExhangePoint = true; }
    void SetPadOpen(bool open);

    std::string _stateID;
    Ref<SalesBuilding> _salesBuilding;
    Ref<SalesTruckMovementController> _truck;
    bool _isTruckReturned = false;
    bool _isTruckReachedExhangePoint = false;
};
