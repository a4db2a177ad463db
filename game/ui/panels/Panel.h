#pragma once
#include "game/framework/util/EnumNames.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Base of every screen. A panel is shown exactly when its root object is active, so its own enable and
// disable handlers run when the panel manager shows or hides it.
class Panel : public Behaviour {
public:
    // The kinds of screens. Values without a panel of their own only occur as per-object settings; None is
    // also the answer of every query when no panel applies.
    enum class Type : int {
        None = 0,
        LevelTransition = 2,
        Main = 5,
        Game = 10,
        Upgrade = 15,
        Revive = 16,
        WheelOfFortune = 20,
        ChestRoom = 25,
        LevelCompleted = 30,
        FailedLevel = 40,
        Continue = 45,
        SingleChest = 50,
        Tutorial = 60,
        Rate = 70,
        LockUI = 160,
        Empty = 170,
        SkinShop = 190,
        ItemUnlockedPanel = 210,
        Settings = 220,
        LevelSelection = 250,
        Loading = 260,
        UpgradeBuilding = 270,
        SalesBuilding = 271,
        SiftingBuilding = 272,
        MuseumBuilding = 273,
        GroundFillerTruck = 274,
        RewardedMoneyPile = 275,
        WorkerBuilding = 277,
        ShredderBuilding = 278,
        PowerUpOfferPanel = 300,
        SmallPowerUpOfferPanel = 310,
        LevelChangeApprovalPanel = 320,
        SkinOfferPanel = 330,
    };

    Type panelType = Type::None;    // per-object setting: the type under which the manager knows the panel
    bool isAlwaysPopup = false;     // per-object setting: always shown as a popup over the panel below
    bool isCurrentlyPopup = false;  // written by the manager each time the panel is shown
    Ref<GameObject> filterImage;    // dimmer shown while the panel is on top; may be absent
};

template <>
struct EnumNames<Panel::Type> {
    static constexpr std::string_view typeName = "Panel::Type";
    static constexpr EnumName<Panel::Type> members[] = {
        {Panel::Type::None, "None"},
        {Panel::Type::LevelTransition, "LevelTransition"},
        {Panel::Type::Main, "Main"},
        {Panel::Type::Game, "Game"},
        {Panel::Type::Upgrade, "Upgrade"},
        {Panel::Type::Revive, "Revive"},
        {Panel::Type::WheelOfFortune, "WheelOfFortune"},
        {Panel::Type::ChestRoom, "ChestRoom"},
        {Panel::Type::LevelCompleted, "LevelCompleted"},
        {Panel::Type::FailedLevel, "FailedLevel"},
        {Panel::Type::Continue, "Continue"},
        {Panel::Type::SingleChest, "SingleChest"},
        {Panel::Type::Tutorial, "Tutorial"},
        {Panel::Type::Rate, "Rate"},
        {Panel::Type::LockUI, "LockUI"},
        {Panel::Type::Empty, "Empty"},
        {Panel::Type::SkinShop, "SkinShop"},
        {Panel::Type::ItemUnlockedPanel, "ItemUnlockedPanel"},
        {Panel::Type::Settings, "Settings"},
        {Panel::Type::LevelSelection, "LevelSelection"},
        {Panel::Type::Loading, "Loading"},
        {Panel::Type::UpgradeBuilding, "UpgradeBuilding"},
        {Panel::Type::SalesBuilding, "SalesBuilding"},
        {Panel::Type::SiftingBuilding, "SiftingBuilding"},
        {Panel::Type::MuseumBuilding, "MuseumBuilding"},
        {Panel::Type::GroundFillerTruck, "GroundFillerTruck"},
        {Panel::Type::RewardedMoneyPile, "RewardedMoneyPile"},
        {Panel::Type::WorkerBuilding, "WorkerBuilding"},
        {Panel::Type::ShredderBuilding, "ShredderBuilding"},
        {Panel::Type::PowerUpOfferPanel, "PowerUpOfferPanel"},
        {Panel::Type::SmallPowerUpOfferPanel, "SmallPowerUpOfferPanel"},
        {Panel::Type::LevelChangeApprovalPanel, "LevelChangeApprovalPanel"},
        {Panel::Type::SkinOfferPanel, "SkinOfferPanel"},
    };
};
