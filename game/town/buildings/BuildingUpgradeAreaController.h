#pragma once
#include "game/ui/panels/Panel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Building;
class PlayerCharacter;
class PlayerInteractionArea;
class PlayerInteractionAreaFillerController;
class UpgradeTarget;

// The pad of a building's upgrade panel. Once its gauge is full the camera flies to the building's camera
// point (when it has one) and the panel opens listing the pad's target, or the player's own upgrades when
// the pad has none. Leaving the pad lets the camera follow again and closes the panel only while it is
// still on top.
class BuildingUpgradeAreaController : public Behaviour {
public:
    Panel::Type panelType = Panel::Type::None;
    Ref<UpgradeTarget> upgradeTarget;  // may be absent: the player's own
    Ref<PlayerInteractionArea> upgradeArea;
    Ref<PlayerInteractionAreaFillerController> fillController;

    static constexpr float cameraMoveDuration = 1.0f;  // seconds to the building's camera point

protected:
    void Awake() override;      // finds the building of its object
    void OnEnable() override;   // listens to the area and the gauge
    void OnDisable() override;  // removes both

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnFillCompleted();
    void OpenPanel();

    Ref<Building> _building;
    Ref<PlayerCharacter> _playerCharacter;
    Ref<PlayerInteractionArea> _subscribedArea;
    Ref<PlayerInteractionAreaFillerController> _subscribedFiller;
};
