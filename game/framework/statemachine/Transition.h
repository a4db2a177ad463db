#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "game/framework/statemachine/IState.h"

// A guarded way into a state. The condition is tested every frame until it holds, so it must not have
// side effects that matter when it is called again and again.
class Transition {
public:
    Transition(std::shared_ptr<IState> to, std::function<bool()> condition)
        : to(std::move(to)), condition(std::move(condition)) {}

    const std::shared_ptr<IState>& To() const { return to; }
    const std::function<bool()>& Condition() const { return condition; }

private:
    std::shared_ptr<IState> to;
    std::function<bool()> condition;
};
