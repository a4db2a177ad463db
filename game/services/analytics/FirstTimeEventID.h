/*
 * Lists the milestones that are reported at most once per save and gives each its text through
 * EnumNames. That text serves both as the record in the save and as part of the analytics key, so
 * it has to stay stable.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// A once-per-save analytics milestone; sent ones are stored by member name.
enum class FirstTimeEventID : int {
    // The numbers are explicit, so adding a member does not shift the others.
    MoneyCollectedFromSalesTruck = 0,
    SalesTruckStackReachedMaxCapacity = 1,
    PlayerStackReachedMaxCapacity = 2,
    UpgradeApplied = 3,
    Dig = 4,
    EnteredDigArea = 5,
    IngotLoadedTruck = 6,
    TreasureFound = 7,
    TreasureSentToMuseum = 8,
    EnteredCashDeskArea = 9,
    DigPowerUpgradeApplied = 10,  // nothing sends it
    DroppedSoilToSifting = 11,
    GateUnlocked = 12,
    JunkDropped = 13,
    MoneyCollectedFromShredder = 14,
};

template <>
struct EnumNames<FirstTimeEventID> {
    static constexpr std::string_view typeName = "FirstTimeEventID";
    // Holds one row for each value from 0 to 14, so a new milestone needs a row here as well.
    // GameEventManager builds its key from this text: Dig goes out as "FirstTime:Dig". Changing a
    // string changes that key, and saves that hold the old name no longer match it.
    static constexpr EnumName<FirstTimeEventID> members[] = {
        {FirstTimeEventID::MoneyCollectedFromSalesTruck, "MoneyCollectedFromSalesTruck"},
        {FirstTimeEventID::SalesTruckStackReachedMaxCapacity, "SalesTruckStackReachedMaxCapacity"},
        {FirstTimeEventID::PlayerStackReachedMaxCapacity, "PlayerStackReachedMaxCapacity"},
        {FirstTimeEventID::UpgradeApplied, "UpgradeApplied"},
        {FirstTimeEventID::Dig, "Dig"},
        {FirstTimeEventID::EnteredDigArea, "EnteredDigArea"},
        {FirstTimeEventID::IngotLoadedTruck, "IngotLoadedTruck"},
        {FirstTimeEventID::TreasureFound, "TreasureFound"},
        {FirstTimeEventID::TreasureSentToMuseum, "TreasureSentToMuseum"},
        {FirstTimeEventID::EnteredCashDeskArea, "EnteredCashDeskArea"},
        {FirstTimeEventID::DigPowerUpgradeApplied, "DigPowerUpgradeApplied"},
        {FirstTimeEventID::DroppedSoilToSifting, "DroppedSoilToSifting"},
        {FirstTimeEventID::GateUnlocked, "GateUnlocked"},
        {FirstTimeEventID::JunkDropped, "JunkDropped"},
        {FirstTimeEventID::MoneyCollectedFromShredder, "MoneyCollectedFromShredder"},
    };
};
