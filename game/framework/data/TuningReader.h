#pragma once
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/framework/data/TuningDataError.h"
#include "game/framework/util/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// Strict reading of tuning JSON into the game's own records. Every mistake throws TuningDataError with
// the file and the field path, so a start never goes on with half-read tuning.
//
// A record type R is read from a JSON object by a function found next to the call:
//   void ReadFields(TuningObject& object, R& record) {
//       object.Required("baseDigPower", record.baseDigPower);
//       object.Optional("maxLevel", record.maxLevel);  // keeps the built-in value when absent
//   }
// Members that no Required or Optional asked for are refused (a misspelt name would otherwise be
// silently ignored).

// One value of a tuning file and where it stands. Refers to the parsed document and the file name,
// which must outlive it.
class TuningNode {
public:
    TuningNode(const nlohmann::json& value, const std::string& file, std::string field)
        : json(value), fileName(file), fieldPath(std::move(field)) {}

    const nlohmann::json& value() const { return json; }
    const std::string& field() const { return fieldPath; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw TuningDataError(fileName, fieldPath, problem);
    }
    // For a member that is absent or not allowed: names the member's own path.
    [[noreturn]] void FailMember(std::string_view key, const std::string& problem) const {
        throw TuningDataError(fileName, MemberPath(key), problem);
    }

    // Only for a member that exists.
    TuningNode Member(std::string_view key) const {
        return TuningNode(json.at(std::string(key)), fileName, MemberPath(key));
    }
    TuningNode Element(std::size_t index) const {
        return TuningNode(json.at(index), fileName, fieldPath + "[" + std::to_string(index) + "]");
    }

private:
    std::string MemberPath(std::string_view key) const {
        return fieldPath.empty() ? std::string(key) : fieldPath + "." + std::string(key);
    }

    const nlohmann::json& json;
    const std::string& fileName;
    std::string fieldPath;
};

// The range a number of the tuning must lie in; a value outside it is refused with the field and the range
// named, as a missing field is. Lists, vectors and colours apply it to each of their numbers.
struct TuningRange {
    static constexpr double int32Max = 2147483647.0;

    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowOpen = false;  // low itself is outside

    static constexpr TuningRange AtLeast(double value) {
        return {value, std::numeric_limits<double>::infinity(), false};
    }
    static constexpr TuningRange Above(double value) {
        return {value, std::numeric_limits<double>::infinity(), true};
    }
    static constexpr TuningRange Between(double from, double to) { return {from, to, false}; }
    static constexpr TuningRange Percent() { return Between(0.0, 100.0); }
    // A float the game turns into a 32-bit integer.
    static constexpr TuningRange WholeAmount() { return Between(0.0, int32Max); }

    bool Contains(double value) const { return (lowOpen ? value > low : value >= low) && value <= high; }
    std::string Text() const;  // "at least 1", "above 0", "from 0 to 100"
};

void CheckRange(const TuningNode& node, double value, const TuningRange& range);

void ReadValue(const TuningNode& node, int& out);
void ReadValue(const TuningNode& node, float& out);
void ReadValue(const TuningNode& node, bool& out);
void ReadValue(const TuningNode& node, std::string& out);
void ReadValue(const TuningNode& node, Vector3& out);  // [x, y, z]
void ReadValue(const TuningNode& node, Color& out);    // [r, g, b, a]

// An enum by member name.
template <NamedEnum E>
void ReadValue(const TuningNode& node, E& out) {
    if (!node.value().is_string()) node.Fail("expected a member name of " + std::string(EnumTypeName<E>()));
    const std::string name = node.value().get<std::string>();
    const auto member = EnumFromName<E>(name);
    if (!member) node.Fail("\"" + name + "\" is not a member of " + std::string(EnumTypeName<E>()));
    out = *member;
}

inline void CheckValue(const TuningNode& node, int value, const TuningRange& range) {
    CheckRange(node, value, range);
}
inline void CheckValue(const TuningNode& node, float value, const TuningRange& range) {
    CheckRange(node, value, range);
}
inline void CheckValue(const TuningNode& node, const Vector3& value, const TuningRange& range) {
    for (int i = 0; i < 3; ++i) CheckRange(node.Element(static_cast<std::size_t>(i)), value[i], range);
}
inline void CheckValue(const TuningNode& node, const Color& value, const TuningRange& range) {
    const float parts[4] = {value.r, value.g, value.b, value.a};
    for (int i = 0; i < 4; ++i) CheckRange(node.Element(static_cast<std::size_t>(i)), parts[i], range);
}
template <class T>
void CheckValue(const TuningNode& node, const std::vector<T>& values, const TuningRange& range) {
    for (std::size_t i = 0; i < values.size(); ++i) CheckValue(node.Element(i), values[i], range);
}

template <class T>
void ReadValue(const TuningNode& node, std::vector<T>& out) {
    if (!node.value().is_array()) node.Fail("expected a list");
    std::vector<T> items(node.value().size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(node.Element(i), items[i]);
    out = std::move(items);
}

// The members of one JSON object, asked for one by one.
class TuningObject {
public:
    explicit TuningObject(const TuningNode& node) : node(node) {
        if (!node.value().is_object()) node.Fail("expected an object");
    }

    template <class T>
    void Required(const char* key, T& out) {
        asked.emplace_back(key);
        if (!node.value().contains(key)) node.FailMember(key, "is missing");
        ReadValue(node.Member(key), out);
    }
    template <class T>
    void Optional(const char* key, T& out) {
        asked.emplace_back(key);
        if (node.value().contains(key)) ReadValue(node.Member(key), out);
    }
    // The same for numbers (or lists of them) that must lie in range.
    template <class T>
    void Required(const char* key, T& out, const TuningRange& range) {
        Required(key, out);
        CheckValue(node.Member(key), out, range);
    }
    template <class T>
    void Optional(const char* key, T& out, const TuningRange& range) {
        Optional(key, out);
        if (node.value().contains(key)) CheckValue(node.Member(key), out, range);
    }

    // Refuses any member that was not asked for.
    void End() const;

private:
    TuningNode node;
    std::vector<std::string> asked;
};

template <class R>
requires std::is_class_v<R>
void ReadValue(const TuningNode& node, R& record) {
    TuningObject object(node);
    ReadFields(object, record);
    object.End();
}
