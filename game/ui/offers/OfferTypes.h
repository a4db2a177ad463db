/*
 * Gives the special offers fixed numbers and a compile-time table of their names.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// The kind of a special offer; analytics names it by member name.
enum class SpecialOfferType : int {
    // Numbering starts at 1, so a zero value matches no member.
    DigPower = 1,
    Worker = 2,
    SiftingProcessingSpeed = 3,
    Dynamite = 4,
    Skin = 5,
};

template <>
struct EnumNames<SpecialOfferType> {
    static constexpr std::string_view typeName = "SpecialOfferType";
    // A new enumerator needs its own row here.
    static constexpr EnumName<SpecialOfferType> members[] = {
        {SpecialOfferType::DigPower, "DigPower"},
        {SpecialOfferType::Worker, "Worker"},
        {SpecialOfferType::SiftingProcessingSpeed, "SiftingProcessingSpeed"},
        {SpecialOfferType::Dynamite, "Dynamite"},
        {SpecialOfferType::Skin, "Skin"},
    };
};
