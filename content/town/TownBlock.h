#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;

// A box the town shows but nobody bumps into: a child `name` of parent, centred at localCentre, with a
// mesh of that size and a renderer in colour (material "Mat" + name). It has no collider, so walls,
// roofs and truck parts change neither where anyone walks nor what the physics meets.
GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour);

// A house with an overhanging roof on the ground of parent, between minX and maxX and from nearZ back to
// farZ (farZ < nearZ), height tall; both parts are TownBlocks.
GameObject& TownHouse(const char* name, const char* roofName, GameObject& parent, float minX, float maxX,
                      float nearZ, float farZ, float height, Color walls, Color roof);
