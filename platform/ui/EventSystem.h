#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class GameObject;

// Answers which interface element lies under a screen point, and clicks through it for hosts. An element
// is hit when its object is active, it carries an active, enabled Graphic that is a raycast target, its
// screenRect holds the point, and the canvas groups above it block raycasts with an alpha above 0.
// Active screen-space root canvases are tested first, the highest sortingOrder first; then world-space
// root canvases, by the main camera's ray through the point against each one's plane, the nearest first
// (the world itself does not hide them). Within one canvas what comes later in the hierarchy lies on top.
//
// While enabled, the current event system is the Input's interface hit test, so
// Input::IsPointerOverInterface asks it; disabled, it removes the test.
class EventSystem final : public Behaviour {
public:
    // The first enabled event system; cleared when it is disabled.
    static Ref<EventSystem> current;

    // The object of the topmost hit graphic, or nullptr.
    GameObject* RaycastTop(Vector2 screenPoint) const;
    bool IsPointerOverGameObject(Vector2 screenPoint) const { return RaycastTop(screenPoint) != nullptr; }
    // For the primary pointer (-1) or a finger of this frame's input.
    bool IsPointerOverGameObject(int fingerId = -1) const;

    // Clicks the nearest Button at or above the topmost hit; whether a button ran its listeners. A
    // non-interactable button still catches the click, so nothing beneath it is clicked.
    bool ClickAt(Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
