/*
 * Builds interface pieces as child objects with their components already filled in. Card, Label
 * and AddButton share one path: create the child, let Place set its rectangle around the parent's
 * middle, then add the image or text. The caller gets the component or object back to wire up
 * further.
 */
#include "content/shapes/UiLook.h"

#include "content/shapes/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

RectTransform& UiLook::Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    // An object that already has a RectTransform keeps it and is laid out anew.
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    // With both anchor corners on one point the parent's size adds nothing, so sizeDelta is the
    // full size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

GameObject& UiLook::Card(GameObject& parent, Vector2 size, Vector2 position) {
    GameObject& card = GameObject::Create("Card", parent.transform());
    Place(card, Vector2(0.5f), Vector2(0.5f), position, size);
    Image& image = card.AddComponent<Image>();
    image.sprite = "Card";
    image.color = Palette::panel;
    return card;
}

Text& UiLook::Label(GameObject& parent, const char* name, const char* text, float fontSize, Vector2 position,
                    Vector2 size, Color colour) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Place(object, Vector2(0.5f), Vector2(0.5f), position, size);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    // From 64 units up a text takes the outlined title face; at 48 or 44 it takes the regular one.
    label.fontMaterial = fontSize >= titleFontSize ? titleFont : bodyFont;
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

Button& UiLook::AddButton(GameObject& parent, const char* name, const char* label, Color colour,
                          Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Place(object, Vector2(0.5f), Vector2(0.5f), position, size);
    Image& image = object.AddComponent<Image>();
    image.sprite = "Button";
    image.color = colour;
    Button& button = object.AddComponent<Button>();
    GameObject& text = GameObject::Create("Label", object.transform());
    // The caption fills the button's rectangle, so it follows whatever size the caller gave.
    text.AddComponent<RectTransform>().Stretch();
    Text& caption = text.AddComponent<Text>();
    caption.text = label;
    caption.fontSize = buttonFontSize;
    caption.fontMaterial = boldFont;
    caption.color = Palette::buttonText;
    // The caption lets presses through to the image beneath it, which belongs to the button.
    caption.raycastTarget = false;
    return button;
}
