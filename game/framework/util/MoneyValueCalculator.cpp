/*
 * Hands the component's own denominations to Utility's split, which walks them from the back.
 */
#include "game/framework/util/MoneyValueCalculator.h"

#include "game/framework/util/Utility.h"

std::vector<int> MoneyValueCalculator::Calculate(int value) const {
    return Utility::CalculateMoney(value, moneyValues);
}
