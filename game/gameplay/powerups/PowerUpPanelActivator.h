#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Image;
class PlayerCharacter;
class PlayerInteractionArea;
class WorldSpacePowerUpOfferPanel;

// An offer pad: standing on it fills its ring over waitingDurationForPanelActivation seconds, then the
// power-up's offer opens (the panel standing in the world, else the screen panel of offerPanelType);
// leaving the pad empties the ring and closes the offer. Main thread only.
class PowerUpPanelActivator : public Behaviour {
public:
    Ref<WorldSpacePowerUpOfferPanel> worldSpacePowerUpOfferPanel;  // may be absent
    // Without a world panel: PowerUpOfferPanel (300) or SmallPowerUpOfferPanel (310); another type hides
    // the pad instead of offering.
    Panel::Type offerPanelType = Panel::Type::SmallPowerUpOfferPanel;
    PowerUpID powerUpID = PowerUpID::DigPower;
    ::SpecialOfferType offerType = ::SpecialOfferType::DigPower;
    Ref<PlayerInteractionArea> playerInteractionArea;
    Ref<Image> fillerImage;                         // the progress ring; may be absent
    float waitingDurationForPanelActivation = 1.5f;  // seconds on the pad before the offer opens

    bool IsFilling() const;
    bool IsOpen() const { return _open; }

protected:
    void OnEnable() override;   // listens to the area; empties the ring
    void OnDisable() override;  // stops listening and closes the offer
    void OnDestroy() override;

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void ResetFill();
    void OpenOffer();
    void CloseOffer();

    Tween _fillTween;
    Ref<PlayerInteractionArea> _subscribedArea;
    bool _open = false;
};
