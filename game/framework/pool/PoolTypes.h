#pragma once
#include <string>

#include "game/framework/util/EnumNames.h"

// Pools is only a home for the pool types: no component of that name carries anything else.
namespace Pools {

// The pool an object comes from and goes back to; also stored in saved items and spawn tables.
enum class Types : int {
    DigParticle = 5,
    PlayerUpgradeParticle = 6,
    JunkShredParticle = 7,
    Dirt = 10,
    Ingot = 11,
    Money = 12,
    Junk = 13,
    GateKey = 14,
    BronzeIngot = 15,
    SilverIngot = 16,
    GoldIngot = 17,
    DiamondIngot = 18,
    PlatinumIngot = 19,
    CobaltIngot = 20,
    ObsidianIngot = 21,
    RubidiumIngot = 22,
    SimpleFloatingText = 30,
    BlueGem = 40,
    GreenGem = 41,
    OrangeGem = 42,
    PurpleGem = 43,
    RedGem = 44,
    TurqoiseGem = 45,
    YellowGem = 46,
    FlyingJunkImage = 47,
    FlyingGateKeyImage = 48,
};

}  // namespace Pools

template <>
struct EnumNames<Pools::Types> {
    static constexpr std::string_view typeName = "Types";
    static constexpr EnumName<Pools::Types> members[] = {
        {Pools::Types::DigParticle, "DigParticle"},
        {Pools::Types::PlayerUpgradeParticle, "PlayerUpgradeParticle"},
        {Pools::Types::JunkShredParticle, "JunkShredParticle"},
        {Pools::Types::Dirt, "Dirt"},
        {Pools::Types::Ingot, "Ingot"},
        {Pools::Types::Money, "Money"},
        {Pools::Types::Junk, "Junk"},
        {Pools::Types::GateKey, "GateKey"},
        {Pools::Types::BronzeIngot, "BronzeIngot"},
        {Pools::Types::SilverIngot, "SilverIngot"},
        {Pools::Types::GoldIngot, "GoldIngot"},
        {Pools::Types::DiamondIngot, "DiamondIngot"},
        {Pools::Types::PlatinumIngot, "PlatinumIngot"},
        {Pools::Types::CobaltIngot, "CobaltIngot"},
        {Pools::Types::ObsidianIngot, "ObsidianIngot"},
        {Pools::Types::RubidiumIngot, "RubidiumIngot"},
        {Pools::Types::SimpleFloatingText, "SimpleFloatingText"},
        {Pools::Types::BlueGem, "BlueGem"},
        {Pools::Types::GreenGem, "GreenGem"},
        {Pools::Types::OrangeGem, "OrangeGem"},
        {Pools::Types::PurpleGem, "PurpleGem"},
        {Pools::Types::RedGem, "RedGem"},
        {Pools::Types::TurqoiseGem, "TurqoiseGem"},
        {Pools::Types::YellowGem, "YellowGem"},
        {Pools::Types::FlyingJunkImage, "FlyingJunkImage"},
        {Pools::Types::FlyingGateKeyImage, "FlyingGateKeyImage"},
    };
};

namespace Pools {

// The member name of a pool type (holder objects are named "[" + this + "]").
inline std::string GetTypeStr(Types type) {
    return ToString(type);
}

}  // namespace Pools
