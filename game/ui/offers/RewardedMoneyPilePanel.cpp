/*
 * Pays a bound money pile once the button holder reports a completed transaction.
 * SetRewardedMoneyPile stores the pile and writes the text, OnEnable subscribes to the holder
 * before checking its button, and the completion handler leaves the panel before the payout.
 */
#include "game/ui/offers/RewardedMoneyPilePanel.h"

#include <string>

#include "game/flow/RewardedMoneyPile.h"
#include "game/ui/panels/IndependentRewardedButtonHolder.h"
#include "game/ui/panels/UIManager.h"
#include "platform/ui/Text.h"

namespace {
using CompletedHandler = Delegate<void()>;
}

// The amount is read once, here, so the text does not follow later changes to the pile. A pile
// holding 250 gives "GET MONEY (+250)"; a null pile clears the binding and gives +0.
void RewardedMoneyPilePanel::SetRewardedMoneyPile(RewardedMoneyPile* pile) {
    _rewardedMoneyPile = pile;
    if (Text* text = descriptionText.Get())
        text->text = "GET MONEY (+" + std::to_string(pile ? pile->HoldedMoneyAmount() : 0) + ")";
}

void RewardedMoneyPilePanel::OnEnable() {
    BuildingPanel::OnEnable();
    IndependentRewardedButtonHolder* holder = getMoneyButtonHolder.Get();
    if (!holder) return;
    _subscribedHolder = holder;
    holder->TransactionCompleted.Add(CompletedHandler(this, &RewardedMoneyPilePanel::OnTransactionCompleted));
    holder->CheckButtonState();
}

void RewardedMoneyPilePanel::OnDisable() {
    BuildingPanel::OnDisable();
    if (IndependentRewardedButtonHolder* holder = _subscribedHolder.Get())
        holder->TransactionCompleted.RemoveLast(
            CompletedHandler(this, &RewardedMoneyPilePanel::OnTransactionCompleted));
    _subscribedHolder = nullptr;
}

void RewardedMoneyPilePanel::OnTransactionCompleted() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ReturnToPreviousPanel();
    if (RewardedMoneyPile* pile = _rewardedMoneyPile.Get()) pile->GetMoney();
}
