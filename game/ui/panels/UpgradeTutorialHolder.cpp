/*
 * Relays clicks on the bubble's OK button while enabled, unhooking from the same button it
 * subscribed to.
 */
#include "game/ui/panels/UpgradeTutorialHolder.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/ui/Button.h"

void UpgradeTutorialHolder::OnEnable() {
    if (Button* button = okButton.Get()) {
        _subscribedButton = button;
        button->onClick.AddListener(this, &UpgradeTutorialHolder::OnOkButtonClicked);
    }
}

void UpgradeTutorialHolder::OnDisable() {
    if (_subscribedButton)
        _subscribedButton->onClick.RemoveListener(this, &UpgradeTutorialHolder::OnOkButtonClicked);
    _subscribedButton = nullptr;
}

void UpgradeTutorialHolder::OnOkButtonClicked() {
    // Goes first: the container's handler clears its lock flag counting on the lock being released
    // already.
    EventManager::Get<UpgradeTutorialEnded>().Execute();
    OkButtonClicked.Invoke();
}
