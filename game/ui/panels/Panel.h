#pragma once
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
