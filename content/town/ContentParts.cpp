/*
 * Assembles the small objects that town builders put together again and again. Child is the base
 * of the others that create objects; PlayerArea adds a trigger box, the area component and a ring
 * to it. UpgradePad works on an area that already exists, adding a gauge and filler there and the
 * controller on the building. The returned references let the caller do the rest of the wiring.
 */
#include "content/town/ContentParts.h"

#include "content/shapes/Palette.h"
#include "content/shapes/ShapePart.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/LookToCamera.h"
#include "game/town/buildings/BuildingUpgradeAreaController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ContentParts {

GameObject& Child(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject& child = GameObject::Create(name, parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

BoxCollider& Box(GameObject& object, Vector3 center, Vector3 size, bool trigger) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

PlayerInteractionArea& PlayerArea(const std::string& name, GameObject& parent, Vector3 localPosition,
                                  Vector3 size) {
    GameObject& object = Child(name, parent, localPosition);
    // The centre is raised by half the height so the box stands on the object's origin: a size of
    // 2 covers 0 to 2.
    Box(object, Vector3(0.0f, size.y * 0.5f, 0.0f), size, true);
    PlayerInteractionArea& area = object.AddComponent<PlayerInteractionArea>();
    GameObject& ring = Child("Ring", object);
    area.interactionAreaUIHolder = ring.transform();
    area.scaleUpWhenEntered = true;
    // The mark hangs on the ring and not on the area's object, so scaling the ring leaves the
    // trigger box as it is.
    FloorMark(ring, Vector2(size.x, size.z), Palette::playerArea);  // grows with the ring
    return area;
}

BuildingUpgradeAreaController& UpgradePad(GameObject& building, PlayerInteractionArea& pad,
                                          Panel::Type panelType, UpgradeTarget* target) {
    // Raised 0.02 to lie above the floor mark's 0.005, and a child of the pad itself, so the
    // ring's growth does not stretch it.
    GameObject& gauge = Child("Gauge", pad.gameObject(), Vector3(0.0f, 0.02f, 0.0f));
    auto& filler = pad.gameObject().AddComponent<PlayerInteractionAreaFillerController>();
    filler.upgradeArea = pad;
    filler.fillerHolder = gauge.transform();
    filler.fillDuration = 1.0f;
    auto& controller = building.AddComponent<BuildingUpgradeAreaController>();
    controller.panelType = panelType;
    // A null target is passed on as it is and stands for the player's own upgrades.
    controller.upgradeTarget = target;
    controller.upgradeArea = pad;
    controller.fillController = filler;
    return controller;
}

Text& WorldLabel(const std::string& name, GameObject& parent, Vector3 localPosition, const std::string& text,
                 float fontSize, Color colour) {
    GameObject& canvas = Child(name, parent, localPosition);
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvas.AddComponent<LookToCamera>();
    // The canvas grows with the font: a fontSize of 0.5 gives 3 x 0.75. Longer texts need a wider
    // factor here and on the line's rectangle below.
    canvas.AddComponent<RectTransform>().sizeDelta = Vector2(fontSize * 6.0f, fontSize * 1.5f);
    GameObject& line = Child(name + "Text", canvas);
    RectTransform& rect = line.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.sizeDelta = Vector2(fontSize * 6.0f, fontSize * 1.5f);
    Text& label = line.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

}  // namespace ContentParts
