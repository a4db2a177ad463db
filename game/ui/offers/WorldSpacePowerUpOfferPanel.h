#pragma once
#include "game/framework/data/PowerUpData.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/ui/offers/OfferTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class RewardedButton;
class Text;

// A power-up offer standing in the world on its pad, shown and hidden by the pad (not by the panel
// manager): free the first time the power-up is taken, afterwards for a rewarded advertisement.
class WorldSpacePowerUpOfferPanel : public Behaviour {
public:
    Ref<RewardedButton> rewardedButton;
    Ref<Button> getFreeButton;
    Ref<Text> powerUpNameText;         // may be absent
    Ref<Text> powerUpDescriptionText;  // may be absent

    // Set by the pad before it shows the panel.
    void SetPowerUp(PowerUpID powerUpID, ::SpecialOfferType specialOfferType);
    PowerUpID OfferedPowerUpID() const { return _powerUpID; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedButtonClicked(bool reachable);
    void OnGetFreeButtonClicked();
    void Accept(bool withAdvertisement);

    PowerUpID _powerUpID = PowerUpID::DigPower;
    ::SpecialOfferType _specialOfferType = ::SpecialOfferType::DigPower;
    PowerUpData _powerUpData;
    Ref<RewardedButton> _subscribedRewarded;
    Ref<Button> _subscribedFree;
};
