#pragma once
#include "game/framework/util/EnumNames.h"

// Which junk model a junk item shows; None for every other item. Stored by member name.
enum class JunkID : int {
    None = 0,
    CogWheel = 1,
    Bottle = 2,
    Tire = 3,
    Barrel = 4,
};

template <>
struct EnumNames<JunkID> {
    static constexpr std::string_view typeName = "JunkID";
    static constexpr EnumName<JunkID> members[] = {
        {JunkID::None, "None"}, {JunkID::CogWheel, "CogWheel"}, {JunkID::Bottle, "Bottle"},
        {JunkID::Tire, "Tire"}, {JunkID::Barrel, "Barrel"},
    };
};
