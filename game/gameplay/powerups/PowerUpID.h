/*
 * Lists the timed boosts and the name table that links each to its text.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A timed boost; stored by member name.
enum class PowerUpID : int {
    DigPower = 0,
    Worker = 10,
    SiftingBuildingProcessingSpeed = 15,
    Dynamite = 20,
};

// Records are stored under these texts, so changing one would leave older saves with a name that
// no longer matches.
template <>
struct EnumNames<PowerUpID> {
    static constexpr std::string_view typeName = "PowerUpID";
    static constexpr EnumName<PowerUpID> members[] = {
        {PowerUpID::DigPower, "DigPower"},
        {PowerUpID::Worker, "Worker"},
        {PowerUpID::SiftingBuildingProcessingSpeed, "SiftingBuildingProcessingSpeed"},
        {PowerUpID::Dynamite, "Dynamite"},
    };
};
