/*
 * Gives each museum treasure a fixed id and a table that pairs every id with its text name.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A museum treasure; stored by member name.
enum class TreasureID : int {
    // Zero is the empty value: Treasure and the registry rows start with it until content sets a
    // real id.
    None = 0,
    YellowAmphora = 1,
    PlagueMask = 2,
    DragonSkull = 3,
    HumanBust1 = 4,
    WarHorn = 5,
    RomanHelmet = 6,
    Totem = 7,
    DivingHelmet = 8,
    WitchHat = 9,
    Crown = 10,
    RomePillar = 11,
    SeaShell = 12,
    Shield = 13,
    Sword = 14,
    Ufo = 15,
};

template <>
struct EnumNames<TreasureID> {
    static constexpr std::string_view typeName = "TreasureID";
    // Kept by hand beside the enum, so a new treasure needs a member above and a row here. As
    // names are what is stored, changing a string cuts the link to values stored under the old
    // one.
    static constexpr EnumName<TreasureID> members[] = {
        {TreasureID::None, "None"},
        {TreasureID::YellowAmphora, "YellowAmphora"},
        {TreasureID::PlagueMask, "PlagueMask"},
        {TreasureID::DragonSkull, "DragonSkull"},
        {TreasureID::HumanBust1, "HumanBust1"},
        {TreasureID::WarHorn, "WarHorn"},
        {TreasureID::RomanHelmet, "RomanHelmet"},
        {TreasureID::Totem, "Totem"},
        {TreasureID::DivingHelmet, "DivingHelmet"},
        {TreasureID::WitchHat, "WitchHat"},
        {TreasureID::Crown, "Crown"},
        {TreasureID::RomePillar, "RomePillar"},
        {TreasureID::SeaShell, "SeaShell"},
        {TreasureID::Shield, "Shield"},
        {TreasureID::Sword, "Sword"},
        {TreasureID::Ufo, "Ufo"},
    };
};
