#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class Text;

// The small world-space panel of a buried treasure: free for the museum's first treasures, else for its
// price in money (greyed out while the money does not reach) or for watching an advertisement. It only
// reports which button was pressed; the treasure does the rest. Which buttons show is decided when the
// panel is enabled (the treasure shows it as the player steps up), so money gained while it stands
// open changes nothing until it is shown again.
class TreasurePanel final : public Behaviour {
public:
    Ref<Button> sendToMuseumWithMoneyButton;
    Ref<Button> sendToMuseumWithMoneyButtonGrayedOut;  // shown instead while the money is short
    Ref<Text> priceText;                               // on the pay button
    Ref<Text> priceTextGrayedOut;                      // on the greyed-out one
    Ref<Button> sendToMuseumWithRewardedButton;
    Ref<Button> sendToMuseumFreeButton;

    MulticastDelegate<void()> SendToMuseumWithMoneyButtonClicked;
    MulticastDelegate<void()> SendToMuseumWithMoneyButtonGrayedOutClicked;
    MulticastDelegate<void()> SendToMuseumWithRewardedButtonClicked;
    MulticastDelegate<void()> SendToMuseumFreeButtonClicked;

    // Below this many collected treasures the send is free; from it on it is paid or watched.
    static constexpr int freeSendsBelowCollectedCount = 2;

    // Keeps the price and writes it on both pay buttons in short form (Utility::ToKMB).
    void SetPriceText(int price);
    int Price() const { return _price; }

protected:
    void OnEnable() override;   // listens to the buttons and decides which of them show
    void OnDisable() override;  // stops listening

private:
    void RefreshButtons();
    void OnMoneyClicked() { SendToMuseumWithMoneyButtonClicked.Invoke(); }
    void OnMoneyGrayedOutClicked() { SendToMuseumWithMoneyButtonGrayedOutClicked.Invoke(); }
    void OnRewardedClicked() { SendToMuseumWithRewardedButtonClicked.Invoke(); }
    void OnFreeClicked() { SendToMuseumFreeButtonClicked.Invoke(); }

    int _price = 0;
};
