#pragma once
#include <string>
#include <vector>

#include "game/framework/upgrades/UpgradeType.h"
#include "platform/math/Math.h"

class UpgradeTarget;

// Operations several subsystems share.
class Utility {
public:
    Utility() = delete;

    // The linear map of value from [inMin, inMax] onto [outMin, outMax], not clamped.
    static float MapValue(float value, float inMin, float inMax, float outMin, float outMax);

    // a + b, stuck at the 32-bit limits instead of wrapping: the game's counters and sums saturate.
    static int SaturatingAdd(int a, int b);

    // A random orientation: three draws from [0, 360] taken as radians about z, then x, then y.
    static Quaternion GetRandomRotation();

    // Short text of an amount: past +-999 in thousands with at most one decimal and "K", past +-999,999
    // in millions with two and "M", past +-999,999,999 in billions with three and "B" (999999 gives
    // "1000K"). Halves round away from zero; "." separates decimals; no trailing zeros, no grouping.
    // A value that is not finite gives "0".
    static std::string ToKMB(double number);

    // "mm:ss" of whole minutes and whole remaining seconds, each at least two digits ("01:15" for 75.5).
    // A negative or not finite time shows as "00:00".
    static std::string ConvertSecondsToMinSecString(float seconds);

    // The money items that pay out value, largest first, from GameDataManager's denominations (authored
    // in ascending order). A remainder below the smallest denomination is dropped. Empty for a value of 0
    // or less, without denominations, or without a GameDataManager (logged).
    static std::vector<int> CalculateMoney(int value);
    // The same over the given denominations (ascending); those of 0 or less add nothing.
    static std::vector<int> CalculateMoney(int value, const std::vector<int>& denominations);

    // The current value of an upgradable quantity for target, from its base value, its limit (maxValue;
    // 0 or less: none) and the upgrade's level for that target (defined in UpgradedValue.cpp).
    static float GetUpgradedValue(UpgradeType upgradeType, float baseValue, float maxValue,
                                  const UpgradeTarget& target, bool useUpgradeValuesIfPossible);
};
