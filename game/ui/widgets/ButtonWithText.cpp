/*
 * Writes the label and switches the button's whole object on or off for its holder.
 */
#include "game/ui/widgets/ButtonWithText.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void ButtonWithText::SetText(const std::string& text) {
    if (Text* label = buttonText.Get()) label->text = text;
}

void ButtonWithText::SetShown(bool shown) {
    gameObject().SetActive(shown);
}
