/*
 * Turns an object into a world-space text, with BuildingName creating and placing a child first
 * and then passing it to On.
 */
#include "content/shapes/WorldLabel.h"

#include "content/shapes/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

Text& WorldLabel::On(GameObject& object, float fontSize, Color colour, Vector2 size) {
    // The canvas is added without a lookup, while a RectTransform or Text already on the object is
    // reused.
    object.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->sizeDelta = size;
    Text* text = object.GetComponent<Text>();
    if (!text) text = &object.AddComponent<Text>();
    // The wording is left as it was; callers set it on the returned Text, as BuildingName does.
    text->fontSize = fontSize;
    text->color = colour;
    text->raycastTarget = false;
    return *text;
}

Text& WorldLabel::BuildingName(GameObject& building, const char* name, Vector3 localPosition) {
    GameObject& label = GameObject::Create("NameLabel", building.transform());
    label.transform().SetLocalPosition(localPosition);
    Text& text = On(label, nameFontSize, Palette::buildingName, Vector2(6.0f, 1.2f));
    text.text = name;
    return text;
}
