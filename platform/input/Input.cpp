/*
 * Static front for game code that keeps no state: calls go to the InputSystem of the current
 * Engine, looked up anew each time, so nothing here goes stale when the Engine changes. What it
 * adds is a bounds check on touch indexes, a z for the pointer position and key lookup by name.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/log/Log.h"

int Input::touchCount() {
    return static_cast<int>(InputSystem::Current().touches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = InputSystem::Current().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input::GetTouch(" + std::to_string(index) +
                   ") out of range: " + std::to_string(all.size()) + " touches this frame");
        return Touch{};
    }
    // Hands out a copy, which stays valid after the frame, while touches() gives a reference to a
    // list that the next Input point rebuilds.
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return InputSystem::Current().touches();
}

bool Input::GetPointerDown() {
    return InputSystem::Current().pointerDown();
}
bool Input::GetPointer() {
    return InputSystem::Current().pointerHeld();
}
bool Input::GetPointerUp() {
    return InputSystem::Current().pointerUp();
}
Vector3 Input::pointerPosition() {
    const Vector2 at = InputSystem::Current().pointerPosition();
    return Vector3(at.x, at.y, 0.0f);
}

bool Input::GetKey(KeyCode key) {
    return InputSystem::Current().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Current().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Current().GetKeyUp(key);
}
bool Input::GetKey(std::string_view keyName) {
    const KeyCode key = InputSystem::Current().KeyByName(keyName);
    // The None test comes first because None is what an unknown name gives, and it must read as
    // not pressed whatever the key lists hold.
    return key != KeyCode::None && GetKey(key);
}
bool Input::GetKeyDown(std::string_view keyName) {
    const KeyCode key = InputSystem::Current().KeyByName(keyName);
    return key != KeyCode::None && GetKeyDown(key);
}
bool Input::GetKeyUp(std::string_view keyName) {
    const KeyCode key = InputSystem::Current().KeyByName(keyName);
    return key != KeyCode::None && GetKeyUp(key);
}

bool Input::IsPointerOverInterface(int fingerId) {
    return InputSystem::Current().IsPointerOverInterface(fingerId);
}
void Input::SetInterfaceHitTest(InterfaceHitTest test) {
    InputSystem::Current().SetInterfaceHitTest(std::move(test));
}
