#pragma once
#include "game/ui/panels/BuildingPanel.h"
#include "platform/engine/Ref.h"

class Button;
class RewardedMoneyPile;
class Text;

// Offers a level's money pile for a rewarded advertisement. So far the watch button is a plain button;
// the rewarded button holder comes with the offer panels.
class RewardedMoneyPilePanel : public BuildingPanel {
public:
    Ref<Button> getMoneyButton;  // may be absent
    Ref<Text> descriptionText;   // "GET MONEY (+{0})"; may be absent

    // Binds the pile the panel pays and writes its amount into the description.
    void SetRewardedMoneyPile(RewardedMoneyPile* pile);
    RewardedMoneyPile* BoundPile() const { return _rewardedMoneyPile.Get(); }

protected:
    void OnEnable() override;   // listens to the watch button
    void OnDisable() override;  // removes it

private:
    void OnGetMoneyClicked();
    // The advertisement was watched: back to the previous panel, then the pile pays.
    void OnTransactionCompleted();

    Ref<RewardedMoneyPile> _rewardedMoneyPile;
    Ref<Button> _subscribedButton;
};
