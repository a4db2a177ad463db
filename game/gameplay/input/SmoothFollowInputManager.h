#pragma once
#include "game/gameplay/input/AInputManager.h"

class Image;

// A point chases the finger at sensitivity per second; the finger's lead over that point is the
// direction (in screens with considerScreenResolution, else in pixels). A finger held still lets the
// point catch up, so the direction fades away.
class SmoothFollowInputManager final : public AInputManager {
public:
    Ref<Image> inputCurrentPositionIndicator;  // under the finger; optional
    Ref<Image> inputTrackerPositionIndicator;  // on the chasing point; optional
    bool useDebugImages = false;               // show and move the two indicators (both must be set)
    float sensitivity = 20.0f;

    Vector3 CurrentInputPosition() const { return currentInputPosition; }

protected:
    void Awake() override;  // the indicators are shown only with useDebugImages

    void InputProvider_OnFingerDown(Vector3 inputPosition) override;
    void InputProvider_OnFingerUpdate(Vector3 inputPosition) override;
    void InputProvider_OnFingerUp(Vector3 inputPosition) override;

private:
    void PlaceIndicators(Vector3 finger, Vector3 tracker);

    Vector3 currentInputPosition{0.0f};  // the chasing point
};
