#pragma once
#include "game/ui/panels/BuildingPanel.h"
#include "platform/engine/Ref.h"

class IndependentRewardedButtonHolder;
class RewardedMoneyPile;
class Text;

// Offers a level's money pile for a rewarded advertisement through its watch-only button. Once the
// advertisement has been displayed it goes back to the previous panel, then the pile pays.
class RewardedMoneyPilePanel : public BuildingPanel {
public:
    Ref<IndependentRewardedButtonHolder> getMoneyButtonHolder;  // may be absent
    Ref<Text> descriptionText;                                  // "GET MONEY (+{0})"; may be absent

    // Binds the pile the panel pays and writes its amount into the description.
    void SetRewardedMoneyPile(RewardedMoneyPile* pile);
    RewardedMoneyPile* BoundPile() const { return _rewardedMoneyPile.Get(); }

protected:
    void OnEnable() override;   // after the base panel's: listens to the holder, shows its button
    void OnDisable() override;  // removes it

private:
    void OnTransactionCompleted();

    Ref<RewardedMoneyPile> _rewardedMoneyPile;
    Ref<IndependentRewardedButtonHolder> _subscribedHolder;
};
