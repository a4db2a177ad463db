#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;

// The HUD's settings button: opens the settings screen.
class SettingsButton : public Behaviour {
protected:
    void Awake() override;  // takes its own button
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Ref<Button> _settingsButton;
};
