/*
 * Turns mouse events into a single finger contact, queued for the input system, and passes drags
 * straight to a ScrollRect. Press opens the contact and records what lies under it; Move, Release
 * and Cancel do nothing without one. A contact that became a drag cannot end as a click.
 */
#include "platform/window/MouseTouches.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"

namespace {

GameObject* ElementAt(Vector2 screenPoint) {
    EventSystem* events = EventSystem::current.Get();
    return events && events->isActiveAndEnabled() ? events->RaycastTop(screenPoint) : nullptr;
}

}  // namespace

void MouseTouches::SetWindowSize(Vector2 windowSize, Vector2 drawableSize) {
    window = glm::max(windowSize, Vector2(1.0f));
    drawable = glm::max(drawableSize, Vector2(1.0f));
}

Vector2 MouseTouches::ToScreen(Vector2 windowPoint) const {
    // With an 800 x 600 window and a 1600 x 1200 drawable, (100, 50) is scaled to (200, 100) and
    // flipped to (200, 1100).
    const Vector2 scale = drawable / window;
    return {windowPoint.x * scale.x, drawable.y - windowPoint.y * scale.y};
}

void MouseTouches::Press(Vector2 windowPoint) {
    if (!Engine::Exists()) return;
    const Vector2 at = ToScreen(windowPoint);
    down = true;
    GameObject* element = ElementAt(at);
    pressedElement = element;
    pressedScroll = element ? element->GetComponentInParent<ScrollRect>() : nullptr;
    pressedAt = at;
    dragging = false;
    InputSystem::Current().QueueFingerDown(fingerId, at);
}

void MouseTouches::Move(Vector2 windowPoint) {
    if (!down || !Engine::Exists()) return;
    const Vector2 at = ToScreen(windowPoint);
    InputSystem::Current().QueueFingerMove(fingerId, at);
    ScrollRect* scroll = pressedScroll.Get();
    if (!scroll) return;
    // Distance is measured from the press, so slow movement adds up. BeginDrag gets the press
    // point, and the Drag that follows covers the whole way.
    if (!dragging && glm::length(at - pressedAt) > dragThreshold) {
        dragging = true;
        scroll->BeginDrag(pressedAt);
    }
    if (dragging) scroll->Drag(at);
}

void MouseTouches::Release(Vector2 windowPoint) {
    if (!down || !Engine::Exists()) return;
    down = false;
    const Vector2 at = ToScreen(windowPoint);
    InputSystem& input = InputSystem::Current();
    input.QueueFingerMove(fingerId, at);
    input.QueueFingerUp(fingerId);
    GameObject* pressed = pressedElement.Get();
    pressedElement = nullptr;
    // A drag returns before the click test, even if it ends over the element it began on.
    if (dragging) {
        dragging = false;
        if (ScrollRect* scroll = pressedScroll.Get()) {
            scroll->Drag(at);
            scroll->EndDrag(at);
        }
        pressedScroll = nullptr;
        return;
    }
    pressedScroll = nullptr;
    // The hit test runs again because the element under the pointer may have changed since the
    // press.
    if (pressed && ElementAt(at) == pressed) {
        if (EventSystem* events = EventSystem::current.Get()) events->ClickAt(at);
    }
}

void MouseTouches::Cancel() {
    if (!down || !Engine::Exists()) return;
    down = false;
    pressedElement = nullptr;
    if (ScrollRect* scroll = pressedScroll.Get(); scroll && dragging) scroll->EndDrag(pressedAt);
    pressedScroll = nullptr;
    dragging = false;
    InputSystem::Current().QueueFingerCancel(fingerId);
}
