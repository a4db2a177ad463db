/*
 * Maps item materials and treasures to fixed colours through two switches, with no state. Neither
 * switch has a default label: an id without a case drops out to a fallback return, white for item
 * materials and the general treasure colour for treasures. The entries give red, green and blue
 * only, leaving alpha to Color's own default.
 */
#include "content/shapes/Palette.h"

// A new MaterialID needs a case here, or it shows white, the same as Default. With no default
// label, a compiler that checks switches over enums can point out the one left out.
Color Palette::ItemMaterial(MaterialID id) {
    switch (id) {
        case MaterialID::Default:
            return Color::White();
        case MaterialID::Blue:
            return {0.20f, 0.40f, 0.85f};
        case MaterialID::Brown:
            return {0.50f, 0.32f, 0.18f};
        case MaterialID::DarkBlue:
            return {0.10f, 0.16f, 0.45f};
        case MaterialID::DarkYellow:
            return {0.72f, 0.60f, 0.10f};
        case MaterialID::Green:
            return {0.25f, 0.68f, 0.30f};
        case MaterialID::Orange:
            return {0.95f, 0.60f, 0.15f};
        case MaterialID::Purple:
            return {0.52f, 0.25f, 0.70f};
        case MaterialID::Red:
            return {0.80f, 0.16f, 0.30f};
        case MaterialID::Turquoise:
            return {0.18f, 0.72f, 0.70f};
        case MaterialID::BronzeIngot:
            return {0.78f, 0.50f, 0.24f};
        // Silver and platinum are both near grey: silver tips towards blue (0.80 against 0.75
        // red), while platinum is lighter and tips towards yellow (0.82 blue against 0.88 red).
        case MaterialID::SilverIngot:
            return {0.75f, 0.77f, 0.80f};
        case MaterialID::GoldIngot:
            return {1.00f, 0.80f, 0.15f};
        case MaterialID::DiamondIngot:
            return {0.70f, 0.93f, 1.00f};
        case MaterialID::PlatinumIngot:
            return {0.88f, 0.87f, 0.82f};
        case MaterialID::CobaltIngot:
            return {0.05f, 0.28f, 0.67f};
        // The darkest ingot, with no channel above 0.18, and faintly violet rather than plain
        // grey.
        case MaterialID::ObsidianIngot:
            return {0.15f, 0.12f, 0.18f};
        case MaterialID::RubidiumIngot:
            return {0.78f, 0.10f, 0.35f};
        case MaterialID::StirineIngot:
            return {0.55f, 0.82f, 0.35f};
        case MaterialID::SlonyumIngot:
            return {0.45f, 0.40f, 0.75f};
        case MaterialID::QuartzIngot:
            return {0.95f, 0.86f, 0.90f};
        case MaterialID::OpliumIngot:
            return {0.60f, 0.78f, 0.72f};
        case MaterialID::OncitIngot:
            return {0.85f, 0.45f, 0.55f};
        case MaterialID::LotiomIngot:
            return {0.30f, 0.55f, 0.40f};
        case MaterialID::FlorineIngot:
            return {0.75f, 0.95f, 0.40f};
        case MaterialID::EfriumIngot:
            return {0.92f, 0.35f, 0.62f};
        case MaterialID::ConroditeIngot:
            return {0.58f, 0.34f, 0.26f};
        case MaterialID::AquiriumIngot:
            return {0.12f, 0.58f, 0.85f};
    }
    // Reached only by a value without a case, since each case returns.
    return Color::White();
}

Color Palette::Treasure(TreasureID id) {
    switch (id) {
        case TreasureID::YellowAmphora:
            return {0.95f, 0.80f, 0.25f};
        case TreasureID::PlagueMask:
            return {0.92f, 0.90f, 0.82f};
        case TreasureID::DragonSkull:
            return {0.78f, 0.72f, 0.60f};
        case TreasureID::HumanBust1:
            return {0.85f, 0.85f, 0.88f};
        case TreasureID::WarHorn:
            return {0.70f, 0.45f, 0.20f};
        case TreasureID::RomanHelmet:
            return {0.85f, 0.60f, 0.25f};
        case TreasureID::Totem:
            return {0.55f, 0.35f, 0.20f};
        case TreasureID::DivingHelmet:
            return {0.72f, 0.52f, 0.28f};
        case TreasureID::WitchHat:
            return {0.35f, 0.20f, 0.45f};
        case TreasureID::Crown:
            return {1.00f, 0.84f, 0.10f};
        case TreasureID::RomePillar:
            return {0.90f, 0.88f, 0.80f};
        case TreasureID::SeaShell:
            return {0.98f, 0.75f, 0.70f};
        case TreasureID::Shield:
            return {0.60f, 0.62f, 0.68f};
        case TreasureID::Sword:
            return {0.80f, 0.82f, 0.88f};
        case TreasureID::Ufo:
            return {0.45f, 0.85f, 0.70f};
        // None leaves the switch instead of returning, so asking for the colour of no treasure
        // still gives a usable one.
        case TreasureID::None:
            break;
    }
    // The struct's constant, so None and unlisted ids follow it when it changes.
    return treasure;
}
