#pragma once
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasGroup;
class UpgradeTarget;
class WarningText;

// Base of every building panel. While shown it closes on its close button, pops "NOT ENOUGH MONEY!" for a
// greyed buy button and "TRY AGAIN LATER!" for a refused advertisement, and keeps its items inert while a
// first-upgrade bubble asks for its OK. Set the upgrade target before the panel is shown: its rows are
// built from it when they are enabled.
class BuildingPanel : public Panel {
public:
    Ref<Button> closeButton;                          // may be absent
    Ref<WarningText> warningText;                     // may be absent
    Ref<CanvasGroup> panelItemsContainerCanvasGroup;  // may be absent

    void SetUpgradeTarget(UpgradeTarget* target);
    UpgradeTarget* GetUpgradeTarget() const { return _upgradeTarget.Get(); }

protected:
    // Subclasses call these first in their own.
    void OnEnable() override;
    void OnDisable() override;
    // Back to the previous panel, and the camera follows the player again at once.
    virtual void OnCloseButtonClicked();

private:
    void OnGrayedOutUpgradeButtonClicked();
    void OnRewardedUpgradeButtonClicked(bool success);
    void OnUpgradeTutorialStarted();
    void OnUpgradeTutorialEnded();
    void PopWarning(const char* text);
    void SetItemsInteractable(bool interactable);

    Ref<UpgradeTarget> _upgradeTarget;
    Ref<Button> _subscribedCloseButton;
};
