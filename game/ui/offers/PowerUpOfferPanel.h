#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"

class Button;
class RewardedButton;
class Text;
class WarningText;

// Offers a timed power-up on the screen (the panels 300 and 310): free the first time where the
// power-up allows it, else for a rewarded advertisement; or no thanks. Its opener sets the offer first.
class PowerUpOfferPanel : public Panel {
public:
    Ref<RewardedButton> rewardedButton;
    Ref<Button> getFreeButton;  // may be absent: the offer is then always watched
    Ref<Button> noThanksButton;
    Ref<WarningText> warningText;  // popped when no advertisement can be shown
    Ref<Text> powerUpDescriptionText;
    Ref<Text> powerUpNameText;  // may be absent

    // Set by the opener before the panel is shown.
    void SetOfferedPowerUp(PowerUpID powerUpID, ::SpecialOfferType specialOfferType) {
        _powerUpID = powerUpID;
        _specialOfferType = specialOfferType;
    }
    PowerUpID OfferedPowerUpID() const { return _powerUpID; }
    ::SpecialOfferType OfferedSpecialOfferType() const { return _specialOfferType; }
    // The free button is the way to take this offer.
    bool IsFreeOffer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedButtonClicked(bool reachable);
    void OnGetFreeButtonClicked();
    void OnNoThanksButtonClicked();
    void Accept(bool withAdvertisement);
    void SetWatchInteractable(bool interactable);
    void PopWarning();

    PowerUpID _powerUpID = PowerUpID::DigPower;
    ::SpecialOfferType _specialOfferType = ::SpecialOfferType::DigPower;
    Ref<RewardedButton> _subscribedRewarded;
    Ref<Button> _subscribedFree;
    Ref<Button> _subscribedNoThanks;
};
