#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class RewardedButton;
class Text;
class WarningText;

// A small panel (a world-space one at a building unlock spot) that grants something for a rewarded
// advertisement through its watch button.
class GenericPanelWithRewardedButton : public Behaviour {
public:
    Ref<Text> panelDescriptionText;  // may be absent
    Ref<WarningText> warningText;    // popped on a click without internet; may be absent
    Ref<RewardedButton> rewardedButton;

    // Set by the panel's owner; called once the advertisement has been displayed.
    std::function<void()> TransactionCompleted;

protected:
    void OnEnable() override;   // listens to the watch button; applies the connectivity rule
    void OnDisable() override;  // removes the listener

private:
    void OnRewardedButtonClicked(bool reachable);
    void ApplyConnectivityRule();

    Ref<RewardedButton> _subscribedButton;
};
