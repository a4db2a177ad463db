#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// Turns the touch screen into three reports with a screen position in pixels (z 0): finger down, finger
// moved or held, finger up. An input manager on the same object listens while it is enabled.
class AInputProvider : public Behaviour {
public:
    using FingerCallbacks = MulticastDelegate<void(Vector3)>;

    bool considerFingerOverUI = false;  // touches that begin over the interface give no finger-down

    FingerCallbacks OnFingerDown;
    FingerCallbacks OnFingerUpdate;
    FingerCallbacks OnFingerUp;

    void InvokeOnFingerDown(Vector3 position) { Invoke(OnFingerDown, position); }
    void InvokeOnFingerUpdate(Vector3 position) { Invoke(OnFingerUpdate, position); }
    void InvokeOnFingerUp(Vector3 position) { Invoke(OnFingerUp, position); }

private:
    static void Invoke(const FingerCallbacks& callbacks, Vector3 position) {
        if (!callbacks.Empty()) callbacks.Invoke(position);
    }
};
