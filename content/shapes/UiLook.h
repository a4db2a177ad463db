#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The look of the interface's pieces, in canvas units of the 1080 x 1920 phone the canvas is scaled
// from: a panel's card, its texts, its buttons. The window draws them from these values alone (images
// with a sprite name round their corners; a button's own image stands on a lip and greys when it is not
// interactable), so a new panel built from these looks like the others.
class UiLook {
public:
    UiLook() = delete;

    static constexpr float titleFontSize = 64.0f;
    static constexpr float bodyFontSize = 44.0f;
    static constexpr float buttonFontSize = 48.0f;
    // Font materials: the heavy face for captions and counters, with an outline under titles.
    static constexpr const char* boldFont = "Font ExtraBold SDF";
    static constexpr const char* titleFont = "Font ExtraBold SDF Underlay";
    static constexpr const char* bodyFont = "Font Regular SDF";

    // A RectTransform on object anchored at anchor (both corners), its pivot at pivot, size units big.
    static RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                                Vector2 size);
    // A card of the panel colour in the middle of parent: a child "Card", size units big.
    static GameObject& Card(GameObject& parent, Vector2 size, Vector2 position = Vector2(0.0f));
    // A centred line of text: a child `name` of parent.
    static Text& Label(GameObject& parent, const char* name, const char* text, float fontSize,
                       Vector2 position, Vector2 size, Color colour = Color::White());
    // A button: a child `name` of parent with its image in colour and its label on it.
    static Button& AddButton(GameObject& parent, const char* name, const char* label, Color colour,
                             Vector2 position, Vector2 size = Vector2(360.0f, 130.0f));
};
