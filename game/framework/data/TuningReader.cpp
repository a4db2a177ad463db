/*
 * Checks the kind of each JSON value before storing it, so a wrong one stops the load instead of
 * being converted. The ReadValue overloads handle single values, ReadNumbers the fixed-length
 * lists behind Vector3 and Color, and CheckRange the authored limits afterwards. TuningObject::End
 * closes an object once its fields have been read.
 */
#include "game/framework/data/TuningReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

template <int N, class V>
void ReadNumbers(const TuningNode& node, V& out, const char* what) {
    if (!node.value().is_array() || node.value().size() != N)
        node.Fail(std::string("expected a list of ") + std::to_string(N) + " numbers (" + what + ")");
    for (int i = 0; i < N; ++i) ReadValue(node.Element(static_cast<std::size_t>(i)), out[i]);
}

}  // namespace

std::string TuningRange::Text() const {
    const auto number = [](double value) {
        std::string text = std::to_string(value);
        // to_string gives six decimals, so 0.5 goes from "0.500000" to "0.5", and 100 from
        // "100.000000" to "100.", whose point is dropped next.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    };
    const bool bounded = high != std::numeric_limits<double>::infinity();
    if (!bounded) return (lowOpen ? "above " : "at least ") + number(low);
    return "from " + number(low) + (lowOpen ? " (not included)" : "") + " to " + number(high);
}

// value is what the field already holds: a float given 2147483647 holds 2147483648, which a limit
// of int32Max refuses.
void CheckRange(const TuningNode& node, double value, const TuningRange& range) {
    if (range.Contains(value)) return;
    std::string shown = std::to_string(value);
    shown.erase(shown.find_last_not_of('0') + 1);
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    node.Fail("is " + shown + ", outside its range: it must be " + range.Text());
}

void ReadValue(const TuningNode& node, int& out) {
    const nlohmann::json& value = node.value();
    // 5.0 is refused too: a whole number written as a fraction usually means the wrong field.
    if (!value.is_number_integer()) node.Fail("expected a whole number");
    // Unsigned values are compared as unsigned, because one above the int64 range could turn
    // negative as int64 and seem to fit.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) node.Fail("the number does not fit a 32-bit integer");
    out = static_cast<int>(value.get<std::int64_t>());
}

void ReadValue(const TuningNode& node, float& out) {
    if (!node.value().is_number()) node.Fail("expected a number");
    const double value = node.value().get<double>();
    // Checked before the cast, since converting 1e39 to float is undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        node.Fail("the number does not fit a float");
    out = static_cast<float>(value);
}

void ReadValue(const TuningNode& node, bool& out) {
    if (!node.value().is_boolean()) node.Fail("expected true or false");
    out = node.value().get<bool>();
}

void ReadValue(const TuningNode& node, std::string& out) {
    if (!node.value().is_string()) node.Fail("expected a text");
    out = node.value().get<std::string>();
}

void ReadValue(const TuningNode& node, Vector3& out) {
    ReadNumbers<3>(node, out, "x, y, z");
}

void ReadValue(const TuningNode& node, Color& out) {
    // Read into a local, so a bad fourth number leaves out unchanged.
    Vector4 rgba;
    ReadNumbers<4>(node, rgba, "r, g, b, a");
    out = Color(rgba.r, rgba.g, rgba.b, rgba.a);
}

void TuningObject::End() const {
    // asked must be complete by now, so End belongs after the last Required or Optional.
    for (const auto& member : node.value().items())
        if (std::find(asked.begin(), asked.end(), member.key()) == asked.end())
            node.FailMember(member.key(), "is not a known field");
}
