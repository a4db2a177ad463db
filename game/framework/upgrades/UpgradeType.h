/*
 * Defines the upgrade kinds and the table that turns them into text and back. NameOf, EnumFromName
 * and ToString search that table from top to bottom, so enum and table have to be changed
 * together.
 */
#pragma once
#include "game/framework/util/EnumNames.h"

// An improvable quantity; stored by member name in the save and used in analytics keys.
enum class UpgradeType : int {
    // Numbering starts at 1, so a value-initialized UpgradeType, as in a default Upgrade, is 0 and
    // no member: NameOf finds nothing and ToString gives "0".
    PlayerMovementSpeed = 1,
    PlayerDigSpeed = 2,
    PlayerDigPower = 3,
    PlayerStackCapacity = 4,
    // The numbers have gaps, here from 4 to 11, so a cast number such as 5 has no name.
    SalesBuildingSellCapacity = 11,
    SalesBuildingExchangeSpeed = 12,
    ShredderBuildingProcessSpeed = 13,
    ShredderBuildingJunkValue = 14,
    ShredderBuildingCapacity = 15,
    SiftingBuildingProcessSpeed = 21,
    SiftingBuildingCapacity = 22,
    SiftingBuildingProcessQuality = 23,
    MuseumCustomerSpeed = 31,
    MuseumQueueCap = 32,
    MuseumTicketPrice = 33,
    WorkerMovementSpeed = 40,
    WorkerStackCapacity = 41,
};

// Satisfies the NamedEnum concept; code that calls the name helpers with UpgradeType must see this
// specialization.
template <>
struct EnumNames<UpgradeType> {
    static constexpr std::string_view typeName = "UpgradeType";
    // A member without a row still compiles but loses its name in both directions. Changing a
    // string here means text stored under the former name no longer matches in EnumFromName.
    static constexpr EnumName<UpgradeType> members[] = {
        {UpgradeType::PlayerMovementSpeed, "PlayerMovementSpeed"},
        {UpgradeType::PlayerDigSpeed, "PlayerDigSpeed"},
        {UpgradeType::PlayerDigPower, "PlayerDigPower"},
        {UpgradeType::PlayerStackCapacity, "PlayerStackCapacity"},
        {UpgradeType::SalesBuildingSellCapacity, "SalesBuildingSellCapacity"},
        {UpgradeType::SalesBuildingExchangeSpeed, "SalesBuildingExchangeSpeed"},
        {UpgradeType::ShredderBuildingProcessSpeed, "ShredderBuildingProcessSpeed"},
        {UpgradeType::ShredderBuildingJunkValue, "ShredderBuildingJunkValue"},
        {UpgradeType::ShredderBuildingCapacity, "ShredderBuildingCapacity"},
        {UpgradeType::SiftingBuildingProcessSpeed, "SiftingBuildingProcessSpeed"},
        {UpgradeType::SiftingBuildingCapacity, "SiftingBuildingCapacity"},
        {UpgradeType::SiftingBuildingProcessQuality, "SiftingBuildingProcessQuality"},
        {UpgradeType::MuseumCustomerSpeed, "MuseumCustomerSpeed"},
        {UpgradeType::MuseumQueueCap, "MuseumQueueCap"},
        {UpgradeType::MuseumTicketPrice, "MuseumTicketPrice"},
        {UpgradeType::WorkerMovementSpeed, "WorkerMovementSpeed"},
        {UpgradeType::WorkerStackCapacity, "WorkerStackCapacity"},
    };
};
