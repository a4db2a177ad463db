/*
 * Connects the haptics check box to the save and the close button to the panel manager. Both
 * subscriptions last from OnEnable to OnDisable.
 */
#include "game/ui/widgets/SettingsPanel.h"

#include "game/framework/save/SaveManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/CustomCheckBox.h"
#include "platform/ui/Button.h"

void SettingsPanel::OnEnable() {
    if (CustomCheckBox* box = hapticButton.Get()) {
        // Done through ChangeState, which raises no event, so showing the saved flag does not
        // write it back.
        if (const SaveManager* save = SaveManager::Instance.Get()) box->ChangeState(save->state.isHapticOn);
        // A lambda cannot be found again by comparison, so its handle is kept for OnDisable, which
        // must remove it because it captures a bare this.
        hapticHandle = box->ButtonStateChanged.Add([this](bool isOn) { OnHapticChanged(isOn); });
    }
    if (Button* close = closeButton.Get()) close->onClick.AddListener(this, &SettingsPanel::OnCloseClicked);
}

void SettingsPanel::OnDisable() {
    if (CustomCheckBox* box = hapticButton.Get()) box->ButtonStateChanged.Remove(hapticHandle);
    hapticHandle = 0;
    if (Button* close = closeButton.Get())
        close->onClick.RemoveListener(this, &SettingsPanel::OnCloseClicked);
}

void SettingsPanel::OnHapticChanged(bool isOn) {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) return;
    save->SetHaptic(isOn);
    // Written at once, so a setting changed just before the app is killed is not lost.
    save->Save();
}

void SettingsPanel::OnCloseClicked() {
    if (UIManager* manager = UIManager::Instance.Get()) manager->ReturnToPreviousPanel();
}
