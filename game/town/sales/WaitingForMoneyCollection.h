#pragma once
#include <string>
#include <string_view>

#include "game/framework/statemachine/IState.h"
#include "platform/engine/Ref.h"

class SalesBuilding;

// The truck is back with its money pile; the player standing at the sale area takes it, more per take
// the longer the player stays.
class WaitingForMoneyCollection final : public IState {
public:
    WaitingForMoneyCollection(std::string stateID, SalesBuilding& salesBuilding);

    std::string_view StateID() const override { return _stateID; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    // Items per take after standing seconds at the pile without a break.
    static int GetNByTime(float seconds);

private:
    std::string _stateID;
    Ref<SalesBuilding> _salesBuilding;
    float _timer = 0.0f;   // since the last take
    float _timer2 = 0.0f;  // since the player stepped up
    bool _isFirstMoneyCollected = false;
};
