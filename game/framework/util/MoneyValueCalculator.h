#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"

// Splits an amount into money items of its own denominations, like Utility::CalculateMoney does with the
// game-wide ones.
class MoneyValueCalculator : public Behaviour {
public:
    std::vector<int> moneyValues;  // scene setting, ascending

    std::vector<int> Calculate(int value) const;
};
