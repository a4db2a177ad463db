#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class PlayerCharacter;
class PlayerInteractionArea;
class Transform;

// Shows the cash desk while the player serves it: the camera flies to the desk's point when the player
// steps into the desk zone and follows the player again as soon as he leaves.
class MuseumBuildingCashDeskAreaController final : public Behaviour {
public:
    Ref<Transform> cameraPointForCashDesk;
    Ref<PlayerInteractionArea> playerInteractionAreaCashDesk;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(PlayerCharacter& player);
    void OnPlayerExited(PlayerCharacter& player);
};
