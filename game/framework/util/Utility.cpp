/*
 * Formats amounts and times, maps and adds numbers, draws random rotations and splits sums into
 * money items. The functions keep no state of their own; only the one-argument CalculateMoney
 * reads a live object, the GameDataManager, and passes its denominations to the two-argument
 * version. ToKMB picks the unit and leaves rounding and text to Shortened.
 */
#include "game/framework/util/Utility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/framework/data/GameDataManager.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

namespace {

// Whole number of a double that holds one exactly, in plain decimal digits.
std::string WholeText(double whole) {
    // The largest double has 309 digits before the point, so 400 characters hold any finite whole
    // value.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// number / unit with at most `decimals` decimals, rounded half away from zero, then the suffix.
std::string Shortened(double number, double unit, int decimals, const char* suffix) {
    const double scale = std::pow(10.0, decimals);
    // Dividing by unit / scale, an exact power of ten, keeps halves of whole inputs exact for std::round.
    const double scaled = std::round(number / (unit / scale));
    // The sign is set aside here and put back as text. -1250 in thousands with one decimal: scaled
    // is -13, fraction 3, whole 1, giving "-1.3K".
    const double fraction = std::fabs(std::fmod(scaled, scale));
    const double whole = (std::fabs(scaled) - fraction) / scale;
    std::string text = scaled < 0.0 ? "-" : "";
    text += WholeText(whole);
    if (fraction > 0.0) {
        std::string digits = WholeText(fraction);
        // Restores the leading zeros the number lost. 1,050,000,000 in billions: scaled is 1050,
        // fraction 50, padded to "050", trimmed to "05", giving "1.05B". The fraction is above
        // zero here, so the trimming loop meets a nonzero digit and stops.
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text + suffix;
}

// Expects 0 or more: a negative value would get its zero in front of the minus sign.
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return value <= 9 ? "0" + text : text;
}

}  // namespace

// inMin and inMax must differ, as their difference is the divisor. Either range may run backwards:
// 2 from [0, 10] onto [100, 0] gives 80.
float Utility::MapValue(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

Quaternion Utility::GetRandomRotation() {
    const float x = Random::Range(0.0f, 360.0f);
    const float y = Random::Range(0.0f, 360.0f);
    const float z = Random::Range(0.0f, 360.0f);
    return Math::Euler(Vector3(x, y, z) * Math::Rad2Deg);
}

std::string Utility::ToKMB(double number) {
    if (!std::isfinite(number)) return "0";
    // The largest unit is tested first, because a billion would also pass the two tests below.
    if (number > 999999999.0 || number < -999999999.0) return Shortened(number, 1e9, 3, "B");
    if (number > 999999.0 || number < -999999.0) return Shortened(number, 1e6, 2, "M");
    // The limit is 999, not 1000, so 999.5 already comes here and rounds to "1K".
    if (number > 999.0 || number < -999.0) return Shortened(number, 1e3, 1, "K");
    if (number == 0.0) return "0";  // never "-0"
    char buffer[64];
    // Without a precision this writes the shortest text that reads back as the same number, so
    // 12.5 stays "12.5" unrounded. A tiny fraction too long for the buffer becomes "0".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Utility::ConvertSecondsToMinSecString(float seconds) {
    // A countdown may end a little below zero; it shows as zero, never as "0-1".
    if (!(seconds > 0.0f)) seconds = 0.0f;
    // The cap keeps the conversions to long long in range. There is no hours part: 3725 seconds
    // gives "62:05".
    const double total = std::min(static_cast<double>(seconds), 9.0e15);
    const long long minutes = static_cast<long long>(total / 60.0);
    const long long secs = static_cast<long long>(std::fmod(total, 60.0));
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::vector<int> Utility::CalculateMoney(int value) {
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (!data) {
        Log::Error(
            "Utility::CalculateMoney needs a GameDataManager for the money denominations; paid nothing");
        return {};
    }
    return CalculateMoney(value, data->MoneyAmountsInGame());
}

std::vector<int> Utility::CalculateMoney(int value, const std::vector<int>& denominations) {
    std::vector<int> result;
    if (denominations.empty() || value <= 0) return result;
    // Takes as many as fit of each denomination, from the back of the list. 87 over {1, 5, 20, 50}
    // gives 50, 20, 5, 5, 5, 1, 1. The ascending order matters: a small value met first would use
    // up the amount.
    for (auto it = denominations.rbegin(); it != denominations.rend() && value > 0; ++it) {
        const int denomination = *it;
        // The test for 0 or less also guards the division and the remainder below against a zero
        // divisor.
        if (denomination <= 0 || value < denomination) continue;
        result.insert(result.end(), static_cast<std::size_t>(value / denomination), denomination);
        value %= denomination;
    }
    return result;
}

int Utility::SaturatingAdd(int a, int b) {
    // Added in 64 bits, where two ints can't overflow, and only then clamped.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
