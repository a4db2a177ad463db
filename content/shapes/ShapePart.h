#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;
class Mesh;

// A seen-only part of a thing: a child `name` of parent at localPosition, turned by euler degrees,
// showing mesh in colour (material "Mat" + name). It has no collider, so it changes neither where anyone
// walks nor what the physics meets; an object showing parts hides its own colliders in the window.
GameObject& ShapePart(const char* name, GameObject& parent, std::shared_ptr<Mesh> mesh, Vector3 localPosition,
                      Color colour, Vector3 euler = Vector3(0.0f));

// The flat frame on the floor that shows where a character stands to be served (or where a dig area
// ends): a child "FloorMark" of parent, size (x, z) metres outside, lying on parent's origin.
GameObject& FloorMark(GameObject& parent, Vector2 size, Color colour);
