#pragma once
#include "game/town/buildings/Building.h"
#include "game/ui/panels/Panel.h"
#include "platform/tween/Tween.h"

class PlayerCharacter;
class PlayerInteractionArea;
class PlayerInteractionAreaFillerController;

// The skin shop. Its pad's full gauge opens the shop screen (after the camera reached the building's
// point, when it has one) and walks the player to the counter's waiting point; leaving lets the camera
// follow again and closes the screen only while it is on top.
class ShopBuilding : public Building {
public:
    ShopBuilding() { buildingID = ::BuildingID::SkinShop; }

    Panel::Type shopPanelToOpen = Panel::Type::SkinShop;
    Ref<PlayerInteractionArea> playerInteractionArea;
    Ref<PlayerInteractionAreaFillerController> playerInteractionAreaFillerController;
    Ref<Transform> playerWaitingPoint;  // may be absent: the player stays where it is

    static constexpr float cameraMoveDuration = 1.0f;    // seconds
    static constexpr float waitingPointDuration = 0.2f;  // seconds to the waiting point

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnFillCompleted();
    void OpenShop();

    Ref<PlayerInteractionArea> _subscribedArea;
    Ref<PlayerInteractionAreaFillerController> _subscribedFiller;
    Tween _moveToWaitingPoint;
};
