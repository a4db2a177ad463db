#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;

// A second haptics switch. Its image offers the opposite of the current state: hapticOffSprite while
// haptics are on, hapticOnSprite while they are off.
class HapticOnOffButton : public Behaviour {
public:
    std::string hapticOnSprite;
    std::string hapticOffSprite;
    Ref<Button> hapticButton;  // its Image shows the sprite

protected:
    void OnEnable() override;  // reads the saved flag, listens to the button
    void OnDisable() override;

private:
    void OnClicked();
    void ShowSprite();

    bool _isHapticOn = false;
};
