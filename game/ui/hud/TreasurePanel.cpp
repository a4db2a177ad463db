/*
 * Shows the send buttons that fit the player's progress and money, and passes their clicks on
 * through the panel's delegates. Enabling adds the click listeners and picks the buttons, and
 * disabling removes the same listeners. The choice reads the price kept by SetPriceText.
 */
#include "game/ui/hud/TreasurePanel.h"

#include <string>

#include "game/framework/save/SaveManager.h"
#include "game/framework/util/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

void Show(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

// Adds or removes one handler through the same code, so OnEnable and OnDisable can mirror each
// other line by line. An unassigned button is skipped.
template <class Panel>
void Listen(const Ref<Button>& button, Panel* panel, void (Panel::*handler)(), bool listen) {
    Button* b = button.Get();
    if (!b) return;
    if (listen)
        b->onClick.AddListener(panel, handler);
    else
        b->onClick.RemoveListener(panel, handler);
}

}  // namespace

// Does not refresh the buttons, so the price has to be set before the panel is enabled for the
// choice between the two pay buttons to use it.
void TreasurePanel::SetPriceText(int price) {
    _price = price;
    const std::string shown = Utility::ToKMB(static_cast<double>(price));
    if (Text* text = priceText.Get()) text->text = shown;
    if (Text* text = priceTextGrayedOut.Get()) text->text = shown;
}

void TreasurePanel::OnEnable() {
    Listen(sendToMuseumWithMoneyButton, this, &TreasurePanel::OnMoneyClicked, true);
    Listen(sendToMuseumWithMoneyButtonGrayedOut, this, &TreasurePanel::OnMoneyGrayedOutClicked, true);
    Listen(sendToMuseumWithRewardedButton, this, &TreasurePanel::OnRewardedClicked, true);
    Listen(sendToMuseumFreeButton, this, &TreasurePanel::OnFreeClicked, true);
    RefreshButtons();
}

void TreasurePanel::OnDisable() {
    Listen(sendToMuseumWithMoneyButton, this, &TreasurePanel::OnMoneyClicked, false);
    Listen(sendToMuseumWithMoneyButtonGrayedOut, this, &TreasurePanel::OnMoneyGrayedOutClicked, false);
    Listen(sendToMuseumWithRewardedButton, this, &TreasurePanel::OnRewardedClicked, false);
    Listen(sendToMuseumFreeButton, this, &TreasurePanel::OnFreeClicked, false);
}

void TreasurePanel::RefreshButtons() {
    const SaveManager* save = SaveManager::Instance.Get();
    const int collected = save ? static_cast<int>(save->GetCollectedTreasureIDs().size()) : 0;
    // With the limit at 2, collected counts of 0 and 1 are free and 2 is the first paid one.
    // Without a save manager the count is 0, so the free button shows.
    const bool free = collected < freeSendsBelowCollectedCount;
    Show(sendToMuseumFreeButton, free);
    Show(sendToMuseumWithRewardedButton, !free);
    const bool affordable = save && save->GetCurrentCurrencyAmount() >= _price;
    // The two pay buttons exclude each other and both stay hidden while the send is free. Money
    // exactly equal to the price is enough.
    Show(sendToMuseumWithMoneyButton, !free && affordable);
    Show(sendToMuseumWithMoneyButtonGrayedOut, !free && !affordable);
}
