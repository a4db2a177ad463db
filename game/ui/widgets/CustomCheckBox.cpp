/*
 * Keeps a flag, its tick object and a button's clicks in step. Only clicks notify listeners, so a
 * holder can show a stored value through ChangeState without hearing it back.
 */
#include "game/ui/widgets/CustomCheckBox.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void CustomCheckBox::Awake() {
    _checkBoxButton = GetComponent<Button>();
}

void CustomCheckBox::OnEnable() {
    if (Button* button = _checkBoxButton.Get()) button->onClick.AddListener(this, &CustomCheckBox::OnClicked);
}

void CustomCheckBox::OnDisable() {
    if (Button* button = _checkBoxButton.Get())
        button->onClick.RemoveListener(this, &CustomCheckBox::OnClicked);
}

void CustomCheckBox::ChangeState(bool isChecked) {
    _isChecked = isChecked;
    ShowTick();
}

void CustomCheckBox::OnClicked() {
    _isChecked = !_isChecked;
    ShowTick();
    // Raised last, so a handler that reads isChecked() sees the new state.
    ButtonStateChanged.Invoke(_isChecked);
}

void CustomCheckBox::ShowTick() {
    if (GameObject* tick = checkBoxImage.Get()) tick->SetActive(_isChecked);
}
