#pragma once
#include <optional>

#include "game/framework/upgrades/Upgrade.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ButtonWithText;
class GameObject;
class Image;
class RewardedButton;
class Text;
class UpgradeTarget;

// One row of a building panel: an upgrade's icon, name, description and "Level N", and beside them the
// pay button, the greyed pay button, the watch button or the max-level mark. Bought levels are saved for
// the row's target and announced with UpgradeApplied.
class UpgradeHolder : public Behaviour {
public:
    Ref<Image> upgradeIconImage;        // may be absent
    Ref<Text> upgradeNameText;          // may be absent
    Ref<Text> upgradeDescriptionText;   // may be absent
    Ref<Text> upgradeCurrentLevelText;  // may be absent
    Ref<ButtonWithText> buttonWithTextNormal;
    Ref<ButtonWithText> buttonWithTextGrayedOut;
    Ref<RewardedButton> buttonWithTextRewarded;
    Ref<GameObject> maxLevelIndicator;  // may be absent

    // Fills the row from the upgrade and the target's saved level, then sets the buttons.
    void Initialize(const Upgrade& upgrade, UpgradeTarget& target);
    // Which buttons show, from the level, the saved money and the rewarded activation percentage.
    void CheckButtonStates();

    const Upgrade* GetUpgrade() const { return _upgrade ? &*_upgrade : nullptr; }
    UpgradeTarget* GetUpgradeTarget() const { return _upgradeTarget.Get(); }

protected:
    void OnEnable() override;   // listens to the three buttons
    void OnDisable() override;  // removes the listeners

private:
    void OnNormalButtonClicked();
    void OnGrayedOutButtonClicked();
    void OnRewardedButtonClicked(bool reachable);
    void OnWatchRefused();
    void WriteLevelText();
    void ShowWatchButton();

    std::optional<Upgrade> _upgrade;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<ButtonWithText> _subscribedNormal;
    Ref<ButtonWithText> _subscribedGrayedOut;
    Ref<RewardedButton> _subscribedRewarded;
};

// Whether the watch button goes beside an unaffordable price: always with a percentage of 0 or less, else
// once that percentage of the price is within the money. In doubles, so 30 % of 100 is within 30.
bool RewardedPurchaseOffered(double percentage, int price, int money);
// After a bought level was applied: UpgradeApplied, then the first-time and the upgrade analytics events.
void AnnounceBoughtUpgrade(const Upgrade& upgrade, const UpgradeTarget& target, bool withRewarded);
