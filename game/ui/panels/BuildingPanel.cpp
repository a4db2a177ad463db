/*
 * Connects a building panel to its close button and to the buy and tutorial events only while it
 * is enabled. Every AddListener in the enable handler has a matching RemoveListener in the disable
 * handler, so repeated openings do not stack listeners. The events end in one of two visible
 * effects: a warning text, or the item container becoming inert or live again.
 */
#include "game/ui/panels/BuildingPanel.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void BuildingPanel::SetUpgradeTarget(UpgradeTarget* target) {
    _upgradeTarget = target;
}

void BuildingPanel::OnEnable() {
    // A bubble's lock belongs to one opening; it never carries over to the next.
    SetItemsInteractable(true);
    // The button listened to is remembered because closeButton is a public field; the disable
    // handler takes the listener off this same button even if the field has changed since.
    if (Button* button = closeButton.Get()) {
        _subscribedCloseButton = button;
        button->onClick.AddListener(this, &BuildingPanel::OnCloseButtonClicked);
    }
    EventManager::Get<GrayedOutUpgradeButtonClicked>().AddListener(
        this, &BuildingPanel::OnGrayedOutUpgradeButtonClicked);
    EventManager::Get<RewardedUpgradeButtonClicked>().AddListener(
        this, &BuildingPanel::OnRewardedUpgradeButtonClicked);
    EventManager::Get<UpgradeTutorialStarted>().AddListener(this, &BuildingPanel::OnUpgradeTutorialStarted);
    EventManager::Get<UpgradeTutorialEnded>().AddListener(this, &BuildingPanel::OnUpgradeTutorialEnded);
}

void BuildingPanel::OnDisable() {
    // Unlocks on closing too, in case the panel goes away between UpgradeTutorialStarted and
    // UpgradeTutorialEnded; once the listeners are removed, the end event no longer reaches it.
    SetItemsInteractable(true);
    if (_subscribedCloseButton)
        _subscribedCloseButton->onClick.RemoveListener(this, &BuildingPanel::OnCloseButtonClicked);
    _subscribedCloseButton = nullptr;
    EventManager::Get<GrayedOutUpgradeButtonClicked>().RemoveListener(
        this, &BuildingPanel::OnGrayedOutUpgradeButtonClicked);
    EventManager::Get<RewardedUpgradeButtonClicked>().RemoveListener(
        this, &BuildingPanel::OnRewardedUpgradeButtonClicked);
    EventManager::Get<UpgradeTutorialStarted>().RemoveListener(this,
                                                               &BuildingPanel::OnUpgradeTutorialStarted);
    EventManager::Get<UpgradeTutorialEnded>().RemoveListener(this, &BuildingPanel::OnUpgradeTutorialEnded);
}

void BuildingPanel::OnCloseButtonClicked() {
    if (UIManager::Instance) UIManager::Instance->ReturnToPreviousPanel();
    if (CameraController::Instance) CameraController::Instance->SetCanFollow(true);
}

void BuildingPanel::OnGrayedOutUpgradeButtonClicked() {
    PopWarning("NOT ENOUGH MONEY!");
}

// True shows nothing here. The independent button holders send false from their refusal callbacks.
void BuildingPanel::OnRewardedUpgradeButtonClicked(bool success) {
    if (!success) PopWarning("TRY AGAIN LATER!");
}

void BuildingPanel::OnUpgradeTutorialStarted() {
    SetItemsInteractable(false);
}

void BuildingPanel::OnUpgradeTutorialEnded() {
    SetItemsInteractable(true);
}

void BuildingPanel::PopWarning(const char* text) {
    WarningText* warning = warningText.Get();
    if (!warning) return;
    warning->SetWarningText(text);
    warning->ShowWarningText(-1.0f);
}

void BuildingPanel::SetItemsInteractable(bool interactable) {
    if (CanvasGroup* group = panelItemsContainerCanvasGroup.Get()) group->interactable = interactable;
}
