#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/panels/Panel.h"

// Offers a timed power-up. So far it keeps what its opener offers; the buttons come with the offer panels.
class PowerUpOfferPanel : public Panel {
public:
    // Set by the opener before the panel is shown.
    void SetOfferedPowerUp(PowerUpID powerUpID, ::SpecialOfferType specialOfferType) {
        _powerUpID = powerUpID;
        _specialOfferType = specialOfferType;
    }
    PowerUpID OfferedPowerUpID() const { return _powerUpID; }
    ::SpecialOfferType OfferedSpecialOfferType() const { return _specialOfferType; }

private:
    PowerUpID _powerUpID = PowerUpID::DigPower;
    ::SpecialOfferType _specialOfferType = ::SpecialOfferType::DigPower;
};
