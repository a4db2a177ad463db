/*
 * Tells the shop by which way an item is unlocked and gives EnumNames the text for each way.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// How a shop item is had.
enum class ShopItemPriceType : int {
    Normal = 1,
    // While locked, only this kind shows the watch button and leads to an advertisement.
    Rewarded = 2,
    None = 3,  // free: always unlocked
};

template <>
struct EnumNames<ShopItemPriceType> {
    static constexpr std::string_view typeName = "ShopItemPriceType";
    static constexpr EnumName<ShopItemPriceType> members[] = {
        {ShopItemPriceType::Normal, "Normal"},
        {ShopItemPriceType::Rewarded, "Rewarded"},
        {ShopItemPriceType::None, "None"},
    };
};
