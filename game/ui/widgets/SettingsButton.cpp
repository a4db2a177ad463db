/*
 * Opens the settings panel through UIManager when its own button is clicked. The listener is held
 * from OnEnable to OnDisable, so a disabled object does not react.
 */
#include "game/ui/widgets/SettingsButton.h"

#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void SettingsButton::Awake() {
    _settingsButton = GetComponent<Button>();
}

void SettingsButton::OnEnable() {
    if (Button* button = _settingsButton.Get()) button->onClick.AddListener(this, &SettingsButton::OnClicked);
}

void SettingsButton::OnDisable() {
    if (Button* button = _settingsButton.Get())
        button->onClick.RemoveListener(this, &SettingsButton::OnClicked);
}

void SettingsButton::OnClicked() {
    // Without a manager the click does nothing.
    if (UIManager* manager = UIManager::Instance.Get())
        manager->ShowPanel(Panel::Type::Settings, false, false);
}
