/*
 * Mirrors the saved haptics flag on a button: reads it on enable, flips it on each click and saves
 * it at once.
 */
#include "game/ui/widgets/HapticOnOffButton.h"

#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void HapticOnOffButton::OnEnable() {
    // Without a save manager the last local value stands, which is false at first.
    if (const SaveManager* save = SaveManager::Instance.Get()) _isHapticOn = save->state.isHapticOn;
    ShowSprite();
    if (Button* button = hapticButton.Get()) button->onClick.AddListener(this, &HapticOnOffButton::OnClicked);
}

void HapticOnOffButton::OnDisable() {
    if (Button* button = hapticButton.Get())
        button->onClick.RemoveListener(this, &HapticOnOffButton::OnClicked);
}

void HapticOnOffButton::OnClicked() {
    _isHapticOn = !_isHapticOn;
    ShowSprite();
    // Without a manager the flip still shows but is not stored.
    if (SaveManager* save = SaveManager::Instance.Get()) {
        save->SetHaptic(_isHapticOn);
        save->Save();
    }
}

void HapticOnOffButton::ShowSprite() {
    Button* button = hapticButton.Get();
    Image* image = button ? button->GetComponent<Image>() : nullptr;
    if (image) image->sprite = _isHapticOn ? hapticOffSprite : hapticOnSprite;
}
