/*
 * Defines the building kinds and the table that ties each to the text used for it, for example in
 * the keys of upgrade targets.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// The kind of a town building; stored by member name. Nothing refers to JunkDealer.
enum class BuildingID : int {
    Sale = 0,
    Sifting = 1,
    Upgrade = 2,
    Museum = 3,
    JunkDealer = 4,
    Worker = 5,
    Shredder = 6,
    SkinShop = 7,
};

// Goes with the enum above: a new kind needs its row here as well, or it has no name to be stored
// by.
template <>
struct EnumNames<BuildingID> {
    static constexpr std::string_view typeName = "BuildingID";
    static constexpr EnumName<BuildingID> members[] = {
        {BuildingID::Sale, "Sale"},
        {BuildingID::Sifting, "Sifting"},
        {BuildingID::Upgrade, "Upgrade"},
        {BuildingID::Museum, "Museum"},
        {BuildingID::JunkDealer, "JunkDealer"},
        {BuildingID::Worker, "Worker"},
        {BuildingID::Shredder, "Shredder"},
        {BuildingID::SkinShop, "SkinShop"},
    };
};
