/*
 * Drives one upgrade row from its filling to a bought level. Initialize stores the upgrade and its
 * target, and the level text and the buttons are then derived from these two and the saved money.
 * A purchase applies one level, rewrites the level text and announces UpgradeApplied; the row does
 * not refresh its own buttons afterwards but leaves that to listeners of the event. Paying with
 * money is settled within the click, while a watched purchase ends in a callback that may outlive
 * the row.
 */
#include "game/ui/panels/UpgradeHolder.h"

#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Without a save manager the money counts as 0, so a positive price is unaffordable.
int SavedMoney() {
    return SaveManager::Instance ? SaveManager::Instance->GetCurrentCurrencyAmount() : 0;
}

// Without a live manager the percentage is the default that a freshly constructed one carries.
float ActivationPercentage() {
    if (const GameUpgradesManager* upgrades = GameUpgradesManager::Instance.Get())
        return upgrades->RewardedActivationPercentage();
    return GameUpgradesManager().rewardedActivationPercentage;
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (T* target = part.Get()) target->gameObject().SetActive(shown);
}

}  // namespace

// Multiplies out instead of dividing: 25 % of 250 needs 6250 <= 100 * money, so 62 is too little
// and 63 is enough. The conversion to double comes before the product, which keeps large amounts
// from overflowing int.
bool RewardedPurchaseOffered(double percentage, int price, int money) {
    return percentage <= 0.0 || percentage * static_cast<double>(price) <= 100.0 * static_cast<double>(money);
}

// Must follow Apply: the max-level flag is worked out here, so it is true for the purchase that
// reaches the last level.
void AnnounceBoughtUpgrade(const Upgrade& upgrade, const UpgradeTarget& target, bool withRewarded) {
    EventManager::Get<UpgradeApplied>().Execute(upgrade);
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        analytics->SendFirstTimeEvent(FirstTimeEventID::UpgradeApplied);
        analytics->UpgradeApplied(upgrade.upgradeType, target.UpgradeTargetID(), withRewarded,
                                  upgrade.IsMaxLevelReached(target));
    }
}

// Both members are set before the two calls at the end, which do nothing without them.
void UpgradeHolder::Initialize(const Upgrade& upgrade, UpgradeTarget& target) {
    _upgrade = upgrade;
    _upgradeTarget = target;
    // An upgrade without an icon leaves the sprite the row already has.
    if (Image* icon = upgradeIconImage.Get(); icon && !upgrade.upgradeIcon.empty())
        icon->sprite = upgrade.upgradeIcon;
    if (Text* name = upgradeNameText.Get()) name->text = upgrade.upgradeName;
    if (Text* description = upgradeDescriptionText.Get()) description->text = upgrade.upgradeDescription;
    WriteLevelText();
    CheckButtonStates();
}

// With a cost of 100 and a percentage of 30, money 100 shows pay and watch, money 40 the greyed
// price and watch (3000 <= 4000), and money 20 the greyed price alone.
void UpgradeHolder::CheckButtonStates() {
    const UpgradeTarget* target = _upgradeTarget.Get();
    if (!_upgrade || !target) return;
    const Upgrade& upgrade = *_upgrade;
    if (upgrade.IsMaxLevelReached(*target)) {
        Show(buttonWithTextNormal, false);
        Show(buttonWithTextGrayedOut, false);
        Show(buttonWithTextRewarded, false);
        if (GameObject* mark = maxLevelIndicator.Get()) mark->SetActive(true);
        return;
    }
    if (GameObject* mark = maxLevelIndicator.Get()) mark->SetActive(false);
    // Hidden first, so the branches below need only show what applies and nothing stays from an
    // earlier state.
    Show(buttonWithTextNormal, false);
    Show(buttonWithTextGrayedOut, false);
    Show(buttonWithTextRewarded, false);
    // An upgrade that money cannot buy skips both price buttons and gets just the watch button.
    if (upgrade.CanUpgradeWithMoney(*target)) {
        const int cost = upgrade.CalculateUpgradeCost(*target);
        const int money = SavedMoney();
        if (money < cost) {
            if (ButtonWithText* greyed = buttonWithTextGrayedOut.Get()) {
                greyed->SetShown(true);
                greyed->SetText(std::to_string(cost));
            }
            if (!RewardedPurchaseOffered(ActivationPercentage(), cost, money)) return;
        } else if (ButtonWithText* pay = buttonWithTextNormal.Get()) {
            pay->SetShown(true);
            pay->SetText(std::to_string(cost));
        }
    }
    ShowWatchButton();
}

void UpgradeHolder::ShowWatchButton() {
    if (RewardedButton* watch = buttonWithTextRewarded.Get()) {
        watch->SetShown(true);
        watch->UpdateButtonState();
    }
}

// Remembers the objects it subscribed to, so OnDisable unhooks those even if the public fields
// have been set to others meanwhile.
void UpgradeHolder::OnEnable() {
    if (ButtonWithText* pay = buttonWithTextNormal.Get(); pay && pay->GetButton()) {
        _subscribedNormal = pay;
        pay->GetButton()->onClick.AddListener(this, &UpgradeHolder::OnNormalButtonClicked);
    }
    if (ButtonWithText* greyed = buttonWithTextGrayedOut.Get(); greyed && greyed->GetButton()) {
        _subscribedGrayedOut = greyed;
        greyed->GetButton()->onClick.AddListener(this, &UpgradeHolder::OnGrayedOutButtonClicked);
    }
    if (RewardedButton* watch = buttonWithTextRewarded.Get()) {
        _subscribedRewarded = watch;
        watch->ButtonClicked.Add(Delegate<void(bool)>(this, &UpgradeHolder::OnRewardedButtonClicked));
    }
}

void UpgradeHolder::OnDisable() {
    if (ButtonWithText* pay = _subscribedNormal.Get(); pay && pay->GetButton())
        pay->GetButton()->onClick.RemoveListener(this, &UpgradeHolder::OnNormalButtonClicked);
    if (ButtonWithText* greyed = _subscribedGrayedOut.Get(); greyed && greyed->GetButton())
        greyed->GetButton()->onClick.RemoveListener(this, &UpgradeHolder::OnGrayedOutButtonClicked);
    if (RewardedButton* watch = _subscribedRewarded.Get())
        watch->ButtonClicked.RemoveLast(Delegate<void(bool)>(this, &UpgradeHolder::OnRewardedButtonClicked));
    _subscribedNormal = nullptr;
    _subscribedGrayedOut = nullptr;
    _subscribedRewarded = nullptr;
}

// Checks everything again at the click, because the buttons show the state of their last
// evaluation.
void UpgradeHolder::OnNormalButtonClicked() {
    const UpgradeTarget* target = _upgradeTarget.Get();
    SaveManager* save = SaveManager::Instance.Get();
    if (!_upgrade || !target || !save) return;
    const Upgrade upgrade = *_upgrade;  // the row may be rebuilt by a listener of UpgradeApplied
    // Nothing is charged here; the row just catches up with the current level.
    if (upgrade.IsMaxLevelReached(*target) || !upgrade.CanUpgradeWithMoney(*target)) {
        CheckButtonStates();
        return;
    }
    // The button may have been set when there was more money.
    const int cost = upgrade.CalculateUpgradeCost(*target);
    // Handled like a click on the greyed button: the event is raised and no money is taken.
    if (save->GetCurrentCurrencyAmount() < cost) {
        OnGrayedOutButtonClicked();
        CheckButtonStates();
        return;
    }
    // Taken before the announcement, so rows re-evaluated by its listeners compare their prices
    // with what is left.
    const int money = save->DecreaseCurrentCurrencyAmount(cost);
    if (GamePanel* hud = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
    upgrade.Apply(*target, 1);
    // Comes after Apply to read the new level, and before the announcement, whose listeners may
    // remove this row.
    WriteLevelText();
    AnnounceBoughtUpgrade(upgrade, *target, false);
}

void UpgradeHolder::OnGrayedOutButtonClicked() {
    EventManager::Get<GrayedOutUpgradeButtonClicked>().Execute();
}

// The callbacks hold Refs and a copy of the upgrade instead of using this, since the row can be
// destroyed before the watch ends.
void UpgradeHolder::OnRewardedButtonClicked(bool reachable) {
    if (!_upgrade || !_upgradeTarget) return;
    const Ref<UpgradeHolder> self(this);
    const Ref<UpgradeTarget> target(_upgradeTarget);
    const Upgrade upgrade = *_upgrade;
    RewardedButton::Watch(
        reachable,
        [self, target, upgrade] {
            // The grant is the row's upgrade for its target, even when the row has gone meanwhile.
            const UpgradeTarget* upgraded = target.Get();
            // Without its target there is nothing to raise, so neither a level nor an announcement
            // follows.
            if (!upgraded) return;
            upgrade.Apply(*upgraded, 1);
            if (self) self->WriteLevelText();
            AnnounceBoughtUpgrade(upgrade, *upgraded, true);
        },
        [self] {
            if (self) self->OnWatchRefused();
        });
}

// Also re-evaluates the buttons, as the money may have changed since they were set.
void UpgradeHolder::OnWatchRefused() {
    EventManager::Get<RewardedUpgradeButtonClicked>().Execute(false);
    CheckButtonStates();
}

void UpgradeHolder::WriteLevelText() {
    const UpgradeTarget* target = _upgradeTarget.Get();
    Text* text = upgradeCurrentLevelText.Get();
    if (!_upgrade || !target || !text) return;
    text->text = "Level " + std::to_string(_upgrade->GetCurrentLevel(*target));
}
