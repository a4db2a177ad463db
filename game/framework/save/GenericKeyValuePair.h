#pragma once
#include <string>
#include <variant>
#include <vector>

#include "game/gameplay/collectables/MaterialID.h"
#include "platform/math/Math.h"

// One named value a component keeps in its object's record. The value kinds are exactly those the
// stored text can name; monostate is a pair whose value is absent.
struct GenericKeyValuePair {
    using AnyValue = std::variant<std::monostate, bool, int, std::string, MaterialID, std::vector<Vector3>,
                                  std::vector<int>>;

    std::string Key;
    AnyValue Value;

    GenericKeyValuePair() = default;
    GenericKeyValuePair(std::string key, AnyValue value) : Key(std::move(key)), Value(std::move(value)) {}

    bool operator==(const GenericKeyValuePair&) const = default;
};
