#pragma once
#include <optional>
#include <string>

// One place of the configured level order; the save keeps a copy of the whole order.
struct LevelOrderIndex {
    int LevelID = 0;
    std::optional<std::string> LevelName;

    bool operator==(const LevelOrderIndex&) const = default;
};
