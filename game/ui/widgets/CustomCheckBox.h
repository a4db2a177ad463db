#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickEvent.h"

class Button;
class GameObject;

// A check box on its own button: a click flips it, shows or hides the tick and raises ButtonStateChanged.
class CustomCheckBox : public Behaviour {
public:
    Ref<GameObject> checkBoxImage;  // the tick
    CallbackList<bool> ButtonStateChanged;

    // Sets the state and the tick without notifying.
    void ChangeState(bool isChecked);
    bool isChecked() const { return _isChecked; }

protected:
    void Awake() override;     // takes its own button
    void OnEnable() override;  // listens to the button
    void OnDisable() override;

private:
    void OnClicked();
    void ShowTick();

    Ref<Button> _checkBoxButton;
    bool _isChecked = false;
};
