#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ButtonWithText;
class RewardedButton;
class Upgrade;

// Pay, greyed pay and watch buttons for one price (a hire, a refill). A pay click takes the price from the
// saved money and writes the HUD counter; a watch click runs a rewarded advertisement. Either ends in
// TransactionCompleted(withRewarded). While enabled it re-evaluates itself after every UpgradeApplied and
// after its own purchase, with the price it was last checked with.
class IndependentBuyButtonsHolder : public Behaviour {
public:
    bool onlyRewarded = false;  // per-object setting: the watch button alone, whatever the price
    Ref<ButtonWithText> buttonWithTextNormal;
    Ref<ButtonWithText> buttonWithTextGrayedOut;
    Ref<RewardedButton> buttonWithTextRewarded;

    MulticastDelegate<void(bool)> TransactionCompleted;  // bool: withRewarded

    // Shows the buttons for price (see the class comment; with onlyRewarded the price is not kept).
    void CheckButtonStates(int price);
    int Price() const { return _price; }

protected:
    void Awake() override;      // with onlyRewarded the pay buttons are hidden for good
    void OnEnable() override;   // listens to the buttons and to UpgradeApplied
    void OnDisable() override;  // removes them

private:
    void OnNormalButtonClicked();
    void OnGrayedOutButtonClicked();
    void OnRewardedButtonClicked(bool reachable);
    void OnWatchRefused();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void Reevaluate();
    void ShowWatchButton();

    int _price = 0;
    bool _checked = false;
    Ref<ButtonWithText> _subscribedNormal;
    Ref<ButtonWithText> _subscribedGrayedOut;
    Ref<RewardedButton> _subscribedRewarded;
};
