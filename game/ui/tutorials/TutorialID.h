/*
 * Identifies the tutorial steps and gives each identifier the name it is saved under. The enum and
 * the name table are kept in step by hand: a new member needs its own row.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A tutorial step; completed steps are stored by member name.
enum class TutorialID : int {
    // Numbering starts at 1, so the value-initialized tutorialID of a Tutorial, 0, equals no
    // member.
    CollectSoil = 1,
    ReleaseToDig = 2,
    IndicateSoils = 3,
    DropDirtToSell = 4,
    CollectMoney = 5,
    UnlockGate = 6,
    MuseumCollectMoney = 7,
    UpgradeShovel = 8,
    SiftingReveal = 9,
    SiftingQualityUpgrade = 10,  // no step of its own: the first-upgrade bubble of the building panels
    ShredderReveal = 11,
    JunkCapacityReached = 12,
    SkinShopReveal = 13,
};

template <>
struct EnumNames<TutorialID> {
    static constexpr std::string_view typeName = "TutorialID";
    // These strings are what a save holds for a completed step. Changing one means that older
    // saves no longer match it, and the player would meet that step again; the order of the rows
    // carries no such weight.
    static constexpr EnumName<TutorialID> members[] = {
        {TutorialID::CollectSoil, "CollectSoil"},
        {TutorialID::ReleaseToDig, "ReleaseToDig"},
        {TutorialID::IndicateSoils, "IndicateSoils"},
        {TutorialID::DropDirtToSell, "DropDirtToSell"},
        {TutorialID::CollectMoney, "CollectMoney"},
        {TutorialID::UnlockGate, "UnlockGate"},
        {TutorialID::MuseumCollectMoney, "MuseumCollectMoney"},
        {TutorialID::UpgradeShovel, "UpgradeShovel"},
        {TutorialID::SiftingReveal, "SiftingReveal"},
        {TutorialID::SiftingQualityUpgrade, "SiftingQualityUpgrade"},
        {TutorialID::ShredderReveal, "ShredderReveal"},
        {TutorialID::JunkCapacityReached, "JunkCapacityReached"},
        {TutorialID::SkinShopReveal, "SkinShopReveal"},
    };
};
