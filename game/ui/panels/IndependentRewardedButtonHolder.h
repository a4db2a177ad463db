#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class RewardedButton;

// A watch button alone: TransactionCompleted once the advertisement has been displayed.
class IndependentRewardedButtonHolder : public Behaviour {
public:
    Ref<RewardedButton> rewardedButton;

    MulticastDelegate<void()> TransactionCompleted;

    // Shows the watch button under the connectivity rule.
    void CheckButtonState();

protected:
    void OnEnable() override;   // listens to the watch button
    void OnDisable() override;  // removes the listener

private:
    void OnRewardedButtonClicked(bool reachable);

    Ref<RewardedButton> _subscribedRewarded;
};
