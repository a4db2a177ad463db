#pragma once
#include "game/ui/panels/Panel.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"

class Button;
class CustomCheckBox;

// The settings screen: the haptics switch and a close button.
class SettingsPanel : public Panel {
public:
    Ref<Button> closeButton;
    Ref<CustomCheckBox> hapticButton;

protected:
    void OnEnable() override;  // shows the saved haptics flag, listens to the switch and close
    void OnDisable() override;

private:
    void OnHapticChanged(bool isOn);
    void OnCloseClicked();

    CallbackList<bool>::Handle hapticHandle = 0;
};
