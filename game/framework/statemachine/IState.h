#pragma once
#include <string_view>

// One behaviour of a StateController's owner. The controller calls OnEnter when the state becomes
// current, UpdateState every frame and FixedUpdateState every physics step while it is current, and
// OnExit when another state replaces it. OnExit must not change the state itself; OnEnter may.
class IState {
public:
    virtual ~IState() = default;

    // The name others look the state up by ("WaitingForSale", "DropSoil"); must stay valid and unchanged
    // for the state's life.
    virtual std::string_view StateID() const = 0;
    virtual void OnEnter() = 0;
    virtual void UpdateState() = 0;
    virtual void FixedUpdateState() = 0;
    virtual void OnExit() = 0;
};
