/*
 * Gives item materials fixed numbers and a matching table of names. The numbers fall into two
 * runs, 0 to 9 and 51 to 68, and the EnumNames specialisation pairs the 28 members with their
 * text. A new member needs an entry in both places.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// The material an item wears; Default keeps the template's own material.
enum class MaterialID : int {
    Default = 0,
    Blue = 1,
    Brown = 2,
    DarkBlue = 3,
    DarkYellow = 4,
    Green = 5,
    Orange = 6,
    Purple = 7,
    Red = 8,
    Turquoise = 9,
    // The values jump from 9 to 51 here, so a value cannot serve as an index into a packed array,
    // and a loop over the numeric range would meet values that have no member.
    BronzeIngot = 51,
    SilverIngot = 52,
    GoldIngot = 53,
    DiamondIngot = 54,
    PlatinumIngot = 55,
    CobaltIngot = 56,
    ObsidianIngot = 57,
    RubidiumIngot = 58,
    StirineIngot = 59,
    SlonyumIngot = 60,
    QuartzIngot = 61,
    OpliumIngot = 62,
    OncitIngot = 63,
    LotiomIngot = 64,
    FlorineIngot = 65,
    EfriumIngot = 66,
    ConroditeIngot = 67,
    AquiriumIngot = 68,
};

template <>
struct EnumNames<MaterialID> {
    static constexpr std::string_view typeName = "MaterialID";
    // The place in this table is not the enum value: BronzeIngot is at index 10 but has the value
    // 51. Look entries up by their stored member, not by position.
    static constexpr EnumName<MaterialID> members[] = {
        {MaterialID::Default, "Default"},
        {MaterialID::Blue, "Blue"},
        {MaterialID::Brown, "Brown"},
        {MaterialID::DarkBlue, "DarkBlue"},
        {MaterialID::DarkYellow, "DarkYellow"},
        {MaterialID::Green, "Green"},
        {MaterialID::Orange, "Orange"},
        {MaterialID::Purple, "Purple"},
        {MaterialID::Red, "Red"},
        {MaterialID::Turquoise, "Turquoise"},
        {MaterialID::BronzeIngot, "BronzeIngot"},
        {MaterialID::SilverIngot, "SilverIngot"},
        {MaterialID::GoldIngot, "GoldIngot"},
        {MaterialID::DiamondIngot, "DiamondIngot"},
        {MaterialID::PlatinumIngot, "PlatinumIngot"},
        {MaterialID::CobaltIngot, "CobaltIngot"},
        {MaterialID::ObsidianIngot, "ObsidianIngot"},
        {MaterialID::RubidiumIngot, "RubidiumIngot"},
        {MaterialID::StirineIngot, "StirineIngot"},
        {MaterialID::SlonyumIngot, "SlonyumIngot"},
        {MaterialID::QuartzIngot, "QuartzIngot"},
        {MaterialID::OpliumIngot, "OpliumIngot"},
        {MaterialID::OncitIngot, "OncitIngot"},
        {MaterialID::LotiomIngot, "LotiomIngot"},
        {MaterialID::FlorineIngot, "FlorineIngot"},
        {MaterialID::EfriumIngot, "EfriumIngot"},
        {MaterialID::ConroditeIngot, "ConroditeIngot"},
        {MaterialID::AquiriumIngot, "AquiriumIngot"},
    };
};
