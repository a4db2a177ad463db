/*
 * Strict conversions that write their output only on success, so a caller's value survives a
 * refused text.
 */
#include "platform/vendors/RemoteValues.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace RemoteValueText {

bool ToNumber(const std::string& text, double& number) {
    // from_chars: no locale, no leading blanks, the whole text or nothing.
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "25px" stops short of the end, "1e999" is out of range, and from_chars accepts "inf" and
    // "nan", which isfinite refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return false;
    number = value;
    return true;
}

bool ToFlag(const std::string& text, bool& flag) {
    std::string lower;
    // std::tolower is undefined for negative values, which a plain char can hold.
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1") {
        flag = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        flag = false;
        return true;
    }
    return false;
}

}  // namespace RemoteValueText
