#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;
class Text;

// Texts in the world: stack fills, "+N", prices, "{0}/{1}", building names. Each is its own world-space
// canvas, which the window turns to face the camera, so it reads from wherever the camera stands. Its
// object's transform places, moves and scales it (floating texts rise and grow that way).
class WorldLabel {
public:
    WorldLabel() = delete;

    static constexpr float nameFontSize = 0.8f;   // metres: a building's name
    static constexpr float valueFontSize = 0.5f;  // a count or an amount over a thing

    // Makes object the root of a world-space canvas of size metres with a text of fontSize metres in
    // colour (the object's Text if it has one). Texts under it are drawn only on it.
    static Text& On(GameObject& object, float fontSize, Color colour = Color::White(),
                    Vector2 size = Vector2(3.0f, 1.0f));
    // The name of a building over it: a child "NameLabel" of building at localPosition.
    static Text& BuildingName(GameObject& building, const char* name, Vector3 localPosition);
};
