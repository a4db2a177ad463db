#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;
class ShapeBuilder;

// A box the town shows but nobody bumps into: a child `name` of parent, centred at localCentre, with a
// mesh of that size and a renderer in colour (material "Mat" + name). It has no collider, so walls,
// roofs and truck parts change neither where anyone walks nor what the physics meets.
GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour);

// A house with an overhanging gable roof on the ground of parent, between minX and maxX and from nearZ
// back to farZ (farZ < nearZ), height tall: one seen-only part `name` at parent's origin, its walls and
// its roof (named roofName in the mesh) in their colours.
GameObject& TownHouse(const char* name, const char* roofName, GameObject& parent, float minX, float maxX,
                      float nearZ, float farZ, float height, Color walls, Color roof);

// The same house added to a look being built in parent's space, so a building's details join it in one
// mesh; the ridge runs along the longer side.
ShapeBuilder& AddHouse(ShapeBuilder& look, float minX, float maxX, float nearZ, float farZ, float height,
                       Color walls, Color roof);
