/*
 * Measures how far the finger went between two reports and divides by the frame time. The
 * finger-down seeds inputTrackPosition, so the first update does not jump from an older touch, and
 * each accepted update ends by moving it to the finger.
 */
#include "game/gameplay/input/DirectFollowInputManager.h"

#include "platform/engine/Time.h"
#include "platform/ui/Screen.h"

void DirectFollowInputManager::InputProvider_OnFingerDown(Vector3 inputPosition) {
    if (!canGetInput) return;
    currentInputPosition = inputPosition;
    inputTrackPosition = inputPosition;
    isGettingInput = true;
}

void DirectFollowInputManager::InputProvider_OnFingerUpdate(Vector3 inputPosition) {
    if (!canGetInput || !isGettingInput) return;
    Vector3 moved = inputPosition - inputTrackPosition;
    if (considerScreenResolution) {
        moved.x /= static_cast<float>(Screen::width());
        moved.y /= static_cast<float>(Screen::height());
    }
    const float length = Math::Magnitude(moved);
    // A paused game has frames of no duration: no speed can be measured over them.
    const float frame = Time::deltaTime();
    inputSpeed = frame > 0.0f ? length / frame : 0.0f;
    const Vector3 way = length > 0.00001f ? moved / length : Math::zero;
    // On a 1000-pixel-wide screen, 10 pixels to the right in 0.02 s are 0.01 / 0.02 = 0.5 screens
    // per second; sensitivity 10 makes x = 5.
    inputDirection = Vector3(way.x * inputSpeed * sensitivity, 0.0f, way.y * inputSpeed * sensitivity);
    inputTrackPosition = inputPosition;
}

void DirectFollowInputManager::InputProvider_OnFingerUp(Vector3) {
    isGettingInput = false;
    inputDirection = Math::zero;
}
