/*
 * Turns a QuarnDictionary into ordered JSON and then into text, with ValueJson and
 * QuarnDictionaryJson calling each other for nested maps. Floats take a detour through their
 * shortest decimal digits, so that widening to double adds no stray digits.
 */
#include "game/sdk/hub/QuarnDictionaryText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// any_cast matches the exact stored type without conversions, so each type needs its own line; an
// unsigned or a short, for example, ends as null.
nlohmann::ordered_json ValueJson(const std::any& value) {
    using Json = nlohmann::ordered_json;
    if (!value.has_value()) return nullptr;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? Json(*text) : Json(nullptr);
    if (const auto* number = std::any_cast<float>(&value)) return QuarnFloatAsDouble(*number);
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (const auto* number = std::any_cast<int>(&value)) return *number;
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return *number;
    if (const auto* number = std::any_cast<long long>(&value)) return *number;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* nested = std::any_cast<QuarnDictionary>(&value)) return QuarnDictionaryJson(*nested);
    if (const auto* parsed = std::any_cast<nlohmann::ordered_json>(&value)) return *parsed;
    // Goes through text because the two JSON classes store objects differently; the members come
    // out in the sorted order of nlohmann::json.
    if (const auto* parsed = std::any_cast<nlohmann::json>(&value)) return Json::parse(parsed->dump());
    return nullptr;
}

}  // namespace

nlohmann::ordered_json QuarnDictionaryJson(const QuarnDictionary& dictionary) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : dictionary) object[key] = ValueJson(value);
    return object;
}

std::string QuarnDictionaryText(const QuarnDictionary& dictionary) {
    // Gives a single line; invalid UTF-8 is written as the replacement character, where the
    // default handler would throw.
    return QuarnDictionaryJson(dictionary).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double QuarnFloatAsDouble(float value) {
    // NaN and the infinities have no digits to go through; dump later writes them as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc()) return static_cast<double>(value);
    double widened = 0.0;
    std::from_chars(digits, end, widened);
    return widened;
}

// Unlike the JSON form, a whole value has no fraction here: 3.0f gives "3".
std::string QuarnFloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::to_string(value);
}
