#include "platform/window/MouseTouches.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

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
    const Vector2 scale = drawable / window;
    return {windowPoint.x * scale.x, drawable.y - windowPoint.y * scale.y};
}

void MouseTouches::Press(Vector2 windowPoint) {
    if (!Engine::Exists()) return;
    const Vector2 at = ToScreen(windowPoint);
    down = true;
    pressedElement = ElementAt(at);
    InputSystem::Current().QueueFingerDown(fingerId, at);
}

void MouseTouches::Move(Vector2 windowPoint) {
    if (!down || !Engine::Exists()) return;
    InputSystem::Current().QueueFingerMove(fingerId, ToScreen(windowPoint));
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
    if (pressed && ElementAt(at) == pressed) {
        if (EventSystem* events = EventSystem::current.Get()) events->ClickAt(at);
    }
}

void MouseTouches::Cancel() {
    if (!down || !Engine::Exists()) return;
    down = false;
    pressedElement = nullptr;
    InputSystem::Current().QueueFingerCancel(fingerId);
}
