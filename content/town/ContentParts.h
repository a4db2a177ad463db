#pragma once
#include <string>

#include "game/ui/panels/Panel.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class BoxCollider;
class BuildingUpgradeAreaController;
class UpgradeTarget;
class GameObject;
class PlayerInteractionArea;
class Text;

// Small pieces the town's and the levels' builders share: named children, trigger areas and labels.
namespace ContentParts {

// A child of parent at localPosition.
GameObject& Child(const std::string& name, GameObject& parent, Vector3 localPosition = Vector3(0.0f));
// A solid (or trigger) box collider on object.
BoxCollider& Box(GameObject& object, Vector3 center, Vector3 size, bool trigger = false);
// A child standing on localPosition with a trigger box of size over it and a PlayerInteractionArea whose
// ring (a child) grows while the player is inside.
PlayerInteractionArea& PlayerArea(const std::string& name, GameObject& parent, Vector3 localPosition,
                                  Vector3 size);
// Turns the player area `pad` (a child of building) into the pad of a building panel: a gauge that fills
// in a second and, on building's object, the controller that opens panelType listing target's upgrades
// (none: the player's own).
BuildingUpgradeAreaController& UpgradePad(GameObject& building, PlayerInteractionArea& pad,
                                          Panel::Type panelType, UpgradeTarget* target);

// A world-space label at localPosition that turns to the camera; fontSize in metres.
Text& WorldLabel(const std::string& name, GameObject& parent, Vector3 localPosition, const std::string& text,
                 float fontSize = 0.5f, Color colour = Color::White());

}  // namespace ContentParts
