/*
 * Names the skin categories and gives EnumNames the text for each one.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A skin shop category; stored by member name.
enum class ShopItemCategory : int {
    // The default wherever no category has been set yet.
    None = 0,
    SkinBasic = 1,
    SkinVip = 2,
};

// A new category needs a row here too, as its name is what gets stored.
template <>
struct EnumNames<ShopItemCategory> {
    static constexpr std::string_view typeName = "ShopItemCategory";
    static constexpr EnumName<ShopItemCategory> members[] = {
        {ShopItemCategory::None, "None"},
        {ShopItemCategory::SkinBasic, "SkinBasic"},
        {ShopItemCategory::SkinVip, "SkinVip"},
    };
};
