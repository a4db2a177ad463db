#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;

// A box the town shows but nobody bumps into: a child `name` of parent, centred at localCentre, with a
// mesh of that size and a renderer in colour (material "Mat" + name). It has no collider, so walls,
// roofs and truck parts change neither where anyone walks nor what the physics meets.
GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour);
