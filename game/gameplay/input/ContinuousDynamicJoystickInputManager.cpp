/*
 * Keeps two screen points, the joystick's centre and the finger, and derives the planar direction
 * from their difference. A finger-down sets both to the same spot and starts tracking, updates
 * move the finger point and may pull the centre after it, and a finger-up ends tracking. The
 * images only mirror this state, so the direction works without them. Start has to scale
 * joystickMaxDistance before updates use it, because it is both the drag limit and the divisor.
 */
#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"

#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/input/InputImage.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTweens.h"

namespace {

constexpr float referenceScreenHeight = 1080.0f;
constexpr float fadeDuration = 0.25f;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void ContinuousDynamicJoystickInputManager::ResetInputManager() {
    AInputManager::ResetInputManager();
    distBetweenJoystickCenterAndCurrentPosition = 0.0f;
    Fade(false);
}

void ContinuousDynamicJoystickInputManager::Awake() {
    AInputManager::Awake();
    if (Image* background = joystickBG.Get()) {
        joystickBGInitialColorWithAlpha = WithAlpha(background->color, 0.0f);
        background->color = joystickBGInitialColorWithAlpha;
    }
    if (Image* knobImage = knob.Get()) {
        joystickKnobColorWithAlpha = WithAlpha(knobImage->color, 0.0f);
        knobImage->color = joystickKnobColorWithAlpha;
    }
}

void ContinuousDynamicJoystickInputManager::Start() {
    if (considerScreenResolution) {
        // Overwrites the field itself, so this may run only once: on a 2160-pixel-high screen 100
        // becomes 200, and a second pass would make it 400.
        joystickMaxDistance *= static_cast<float>(Screen::height()) / referenceScreenHeight;
    }
    if (joystickMaxDistance <= 0.0f) {
        Log::Error("Joystick of '" + gameObject().name +
                   "': joystickMaxDistance must be above 0; the joystick gives no direction");
    }
}

void ContinuousDynamicJoystickInputManager::InputProvider_OnFingerDown(Vector3 inputPosition) {
    if (!canGetInput) return;
    joystickCenter = inputPosition;
    joystickCurrentPosition = inputPosition;
    isGettingInput = true;
    PlaceImages();
    Fade(true);
    // Raised last, so listeners already see the new centre and the tracking flag.
    EventManager::Get<FingerDown>().Execute();
}

void ContinuousDynamicJoystickInputManager::InputProvider_OnFingerUpdate(Vector3 inputPosition) {
    if (!canGetInput || !isGettingInput) return;
    joystickCurrentPosition = inputPosition;
    const float distance = Math::Distance(joystickCenter, joystickCurrentPosition);
    // Stored before the centre is dragged, so it can be larger than joystickMaxDistance.
    distBetweenJoystickCenterAndCurrentPosition = distance;
    // Moves the centre by the excess alone, which leaves the finger on the rim. With the centre at
    // (0, 0), a limit of 100 and the finger at (300, 0), the centre moves 200 to (200, 0) and x
    // becomes 100 / 100 = 1. The second test keeps the division off zero when the limit is 0.
    if (distance >= joystickMaxDistance && distance > 0.00001f) {
        const Vector3 towardsFinger = (joystickCurrentPosition - joystickCenter) / distance;
        joystickCenter += towardsFinger * (distance - joystickMaxDistance);
    }
    // A rim of no size has no direction to give (and would divide by zero).
    if (joystickMaxDistance > 0.0f) {
        inputDirection.x = (joystickCurrentPosition.x - joystickCenter.x) / joystickMaxDistance;
        inputDirection.z = (joystickCurrentPosition.y - joystickCenter.y) / joystickMaxDistance;
    }
    inputDirection.y = 0.0f;
    PlaceImages();
}

void ContinuousDynamicJoystickInputManager::InputProvider_OnFingerUp(Vector3) {
    distBetweenJoystickCenterAndCurrentPosition = 0.0f;
    isGettingInput = false;
    inputDirection = Math::zero;
    PlaceImages();
    Fade(false);
}

void ContinuousDynamicJoystickInputManager::PlaceImages() {
    if (!useJoystickImages) return;
    Image* background = joystickBG.Get();
    Image* knobImage = knob.Get();
    if (!background || !knobImage) return;
    InputImage::PlaceAt(*background, joystickCenter);
    InputImage::PlaceAt(*knobImage, joystickCurrentPosition);
}

void ContinuousDynamicJoystickInputManager::Fade(bool fadeIn) {
    // A quick tap can ask for a fade-out while the fade-in still runs; without the kill both would
    // drive the same alpha.
    joystickFadeSequence.Kill();
    Image* background = joystickBG.Get();
    Image* knobImage = knob.Get();
    if (!background && !knobImage) return;
    const float alpha = fadeIn ? 1.0f : 0.0f;
    joystickFadeSequence = Tweens::NewSequence();
    if (background) joystickFadeSequence.Join(UiTweens::Fade(*background, alpha, fadeDuration));
    if (knobImage) joystickFadeSequence.Join(UiTweens::Fade(*knobImage, alpha, fadeDuration));
}
