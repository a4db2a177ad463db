/*
 * Lists the player's skins and supplies the name table that links each one to its text.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A skin model of the player; the skin shop's item ids are the member names.
enum class SkinID : int {
    DiggerMan = 0,
    ChefMan = 1,
    CowboyMan = 2,
    DevilWoman = 3,
    GentlemenMan = 4,
    PirateMan = 5,
    RockerWoman = 6,
    SantaMan = 7,
    SuperGirl = 8,
    SwimmerWoman = 9,
    ThorMan = 10,
};

// Item ids are matched against these texts, so a text must equal the item id exactly. A new skin
// needs a row here as well as an enum member; ChangeSkinTest also draws from these rows.
template <>
struct EnumNames<SkinID> {
    static constexpr std::string_view typeName = "SkinID";
    static constexpr EnumName<SkinID> members[] = {
        {SkinID::DiggerMan, "DiggerMan"},       {SkinID::ChefMan, "ChefMan"},
        {SkinID::CowboyMan, "CowboyMan"},       {SkinID::DevilWoman, "DevilWoman"},
        {SkinID::GentlemenMan, "GentlemenMan"}, {SkinID::PirateMan, "PirateMan"},
        {SkinID::RockerWoman, "RockerWoman"},   {SkinID::SantaMan, "SantaMan"},
        {SkinID::SuperGirl, "SuperGirl"},       {SkinID::SwimmerWoman, "SwimmerWoman"},
        {SkinID::ThorMan, "ThorMan"},
    };
};
