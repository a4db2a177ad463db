#pragma once
#include "platform/math/Math.h"

class GameObject;

// Where the player's own upgrades are bought: a house with a drill on its roof (its animator plays
// "drill" for each bought player upgrade), the pad in front that opens the upgrade building's panel for
// the player, and the building's camera point. Call it inside a template build.
namespace UpgradeBuildingBuilder {

inline const Vector3 buildingPosition(5.0f, 0.0f, -2.0f);  // in the town
inline const Vector3 padOffset(0.0f, 0.0f, 3.0f);          // from the building

void Build(GameObject& town);

}  // namespace UpgradeBuildingBuilder
