#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class Text;

// A button with a label the panels write (a price, "FREE").
class ButtonWithText : public Behaviour {
public:
    Ref<Text> buttonText;  // may be absent
    Ref<Button> button;

    Button* GetButton() const { return button.Get(); }
    // Writes the label; without a label nothing changes.
    void SetText(const std::string& text);
    // Shows or hides the button's object.
    void SetShown(bool shown);
};
