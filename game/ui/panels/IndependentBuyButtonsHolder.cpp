/*
 * Chooses which of three buttons a single price gets and carries a click through to
 * TransactionCompleted. CheckButtonStates stores the price and sets the buttons; purchases,
 * refusals and UpgradeApplied come back to it through Reevaluate, so _price and _checked are
 * shared by all these paths. CheckButtonStates has to run once before a pay click does anything.
 * Handing over what was bought is left to the listener.
 */
#include "game/ui/panels/IndependentBuyButtonsHolder.h"

#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (T* target = part.Get()) target->gameObject().SetActive(shown);
}

}  // namespace

void IndependentBuyButtonsHolder::Awake() {
    if (!onlyRewarded) return;
    Show(buttonWithTextNormal, false);
    Show(buttonWithTextGrayedOut, false);
}

void IndependentBuyButtonsHolder::CheckButtonStates(int price) {
    _checked = true;
    // This branch returns before _price is written; later re-evaluations pass the old _price,
    // which is not read here.
    if (onlyRewarded) {
        ShowWatchButton();
        return;
    }
    _price = price;
    const int money = SaveManager::Instance ? SaveManager::Instance->GetCurrentCurrencyAmount() : 0;
    // Having exactly the price is enough: with a price of 100, a balance of 100 shows the pay
    // button and 99 the greyed one. Without a save manager the balance counts as 0.
    const bool affordable = money >= price;
    Show(buttonWithTextNormal, affordable);
    Show(buttonWithTextGrayedOut, !affordable);
    if (ButtonWithText* pay = buttonWithTextNormal.Get(); pay && affordable)
        pay->SetText(std::to_string(price));
    if (ButtonWithText* greyed = buttonWithTextGrayedOut.Get(); greyed && !affordable)
        greyed->SetText(std::to_string(price));
    // Hidden first and brought back below only if the offer applies, so a watch button left from
    // an earlier check with a different balance does not linger.
    Show(buttonWithTextRewarded, false);
    const GameUpgradesManager* upgrades = GameUpgradesManager::Instance.Get();
    // Without a manager the percentage is the default member value of a temporary
    // GameUpgradesManager, so no second copy of that default is needed here.
    const float percentage = upgrades ? upgrades->RewardedActivationPercentage()
                                      : GameUpgradesManager().rewardedActivationPercentage;
    if (RewardedPurchaseOffered(percentage, price, money)) ShowWatchButton();
}

void IndependentBuyButtonsHolder::ShowWatchButton() {
    if (RewardedButton* watch = buttonWithTextRewarded.Get()) {
        watch->SetShown(true);
        watch->UpdateButtonState();
    }
}

void IndependentBuyButtonsHolder::Reevaluate() {
    // Does nothing before the first CheckButtonStates, when _price has not been set, or while the
    // holder is inactive, for example after a listener has hidden it.
    if (_checked && isActiveAndEnabled()) CheckButtonStates(_price);
}

void IndependentBuyButtonsHolder::OnEnable() {
    if (ButtonWithText* pay = buttonWithTextNormal.Get(); pay && pay->GetButton()) {
        _subscribedNormal = pay;
        pay->GetButton()->onClick.AddListener(this, &IndependentBuyButtonsHolder::OnNormalButtonClicked);
    }
    if (ButtonWithText* greyed = buttonWithTextGrayedOut.Get(); greyed && greyed->GetButton()) {
        _subscribedGrayedOut = greyed;
        greyed->GetButton()->onClick.AddListener(this,
                                                 &IndependentBuyButtonsHolder::OnGrayedOutButtonClicked);
    }
    if (RewardedButton* watch = buttonWithTextRewarded.Get()) {
        _subscribedRewarded = watch;
        watch->ButtonClicked.Add(
            Delegate<void(bool)>(this, &IndependentBuyButtonsHolder::OnRewardedButtonClicked));
    }
    EventManager::Get<UpgradeApplied>().AddListener(this, &IndependentBuyButtonsHolder::OnUpgradeApplied);
}

void IndependentBuyButtonsHolder::OnDisable() {
    if (ButtonWithText* pay = _subscribedNormal.Get(); pay && pay->GetButton())
        pay->GetButton()->onClick.RemoveListener(this, &IndependentBuyButtonsHolder::OnNormalButtonClicked);
    if (ButtonWithText* greyed = _subscribedGrayedOut.Get(); greyed && greyed->GetButton())
        greyed->GetButton()->onClick.RemoveListener(this,
                                                    &IndependentBuyButtonsHolder::OnGrayedOutButtonClicked);
    if (RewardedButton* watch = _subscribedRewarded.Get())
        watch->ButtonClicked.RemoveLast(
            Delegate<void(bool)>(this, &IndependentBuyButtonsHolder::OnRewardedButtonClicked));
    _subscribedNormal = nullptr;
    _subscribedGrayedOut = nullptr;
    _subscribedRewarded = nullptr;
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &IndependentBuyButtonsHolder::OnUpgradeApplied);
}

void IndependentBuyButtonsHolder::OnNormalButtonClicked() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save || onlyRewarded || !_checked) return;
    // The button may have been set when there was more money.
    if (save->GetCurrentCurrencyAmount() < _price) {
        OnGrayedOutButtonClicked();
        Reevaluate();
        return;
    }
    // The price is taken and the HUD updated before TransactionCompleted is raised, so listeners
    // already work with the reduced balance.
    const int money = save->DecreaseCurrentCurrencyAmount(_price);
    if (GamePanel* hud = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
    // A listener may destroy this holder during the call, so it is used afterwards only if the Ref
    // still holds.
    const Ref<IndependentBuyButtonsHolder> self(this);
    TransactionCompleted.Invoke(false);
    if (self) self->Reevaluate();
}

void IndependentBuyButtonsHolder::OnGrayedOutButtonClicked() {
    EventManager::Get<GrayedOutUpgradeButtonClicked>().Execute();
}

void IndependentBuyButtonsHolder::OnRewardedButtonClicked(bool reachable) {
    const Ref<IndependentBuyButtonsHolder> self(this);
    // The first callback is for a completed watch, the second for a refusal. Both capture a Ref
    // instead of this, because the holder may be gone by the time the answer arrives.
    RewardedButton::Watch(
        reachable,
        [self] {
            if (!self) return;
            self->TransactionCompleted.Invoke(true);
            if (self) self->Reevaluate();
        },
        [self] {
            if (self) self->OnWatchRefused();
        });
}

void IndependentBuyButtonsHolder::OnWatchRefused() {
    EventManager::Get<RewardedUpgradeButtonClicked>().Execute(false);
    Reevaluate();
}

void IndependentBuyButtonsHolder::OnUpgradeApplied(const Upgrade&) {
    Reevaluate();
}
