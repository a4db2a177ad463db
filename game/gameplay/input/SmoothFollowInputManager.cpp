/*
 * Moves a chasing point part of the way to the finger at each update and reads the direction from
 * the gap that is left. Finger-down and finger-up both put the point on the finger, so a new touch
 * starts with no lead. The debug indicators follow the two points and have no effect on the
 * direction.
 */
#include "game/gameplay/input/SmoothFollowInputManager.h"

#include "game/gameplay/input/InputImage.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

void SmoothFollowInputManager::Awake() {
    AInputManager::Awake();
    if (Image* indicator = inputCurrentPositionIndicator.Get()) indicator->SetEnabled(useDebugImages);
    if (Image* indicator = inputTrackerPositionIndicator.Get()) indicator->SetEnabled(useDebugImages);
}

void SmoothFollowInputManager::InputProvider_OnFingerDown(Vector3 inputPosition) {
    if (!canGetInput) return;
    currentInputPosition = inputPosition;
    isGettingInput = true;
    PlaceIndicators(inputPosition, inputPosition);
}

void SmoothFollowInputManager::InputProvider_OnFingerUpdate(Vector3 inputPosition) {
    if (!canGetInput || !isGettingInput) return;
    // The clamp keeps the point from overshooting in a long frame. At sensitivity 20 a frame of
    // 0.02 s gives k = 0.4, so a finger 100 pixels ahead leaves a lead of 60; from 0.05 s on k is
    // 1 and the lead is zero.
    const float k = Math::Clamp01(Time::deltaTime() * sensitivity);
    currentInputPosition += (inputPosition - currentInputPosition) * k;
    Vector3 lead = inputPosition - currentInputPosition;
    if (considerScreenResolution) {
        lead.x /= static_cast<float>(Screen::width());
        lead.y /= static_cast<float>(Screen::height());
    }
    inputDirection = Vector3(lead.x, 0.0f, lead.y);
    PlaceIndicators(inputPosition, currentInputPosition);
}

void SmoothFollowInputManager::InputProvider_OnFingerUp(Vector3 inputPosition) {
    isGettingInput = false;
    currentInputPosition = inputPosition;
    inputDirection = Math::zero;
    PlaceIndicators(inputPosition, inputPosition);
}

void SmoothFollowInputManager::PlaceIndicators(Vector3 finger, Vector3 tracker) {
    if (!useDebugImages) return;
    Image* current = inputCurrentPositionIndicator.Get();
    Image* tracking = inputTrackerPositionIndicator.Get();
    if (!current || !tracking) return;
    InputImage::PlaceAt(*current, finger);
    InputImage::PlaceAt(*tracking, tracker);
}
