#pragma once
#include "game/framework/util/EnumNames.h"

// What an item is; the key of every stack query and collector filter. There is no member 0.
enum class CollectableItemType : int {
    Dirt = 1,
    Gem = 2,
    Junk = 3,
    Ingot = 4,
    Treasure = 5,
    Money = 6,
    GateKey = 7,
};

template <>
struct EnumNames<CollectableItemType> {
    static constexpr std::string_view typeName = "CollectableItemType";
    static constexpr EnumName<CollectableItemType> members[] = {
        {CollectableItemType::Dirt, "Dirt"},         {CollectableItemType::Gem, "Gem"},
        {CollectableItemType::Junk, "Junk"},         {CollectableItemType::Ingot, "Ingot"},
        {CollectableItemType::Treasure, "Treasure"}, {CollectableItemType::Money, "Money"},
        {CollectableItemType::GateKey, "GateKey"},
    };
};
