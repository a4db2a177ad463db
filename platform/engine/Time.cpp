/*
 * Serves the clock values as floats, checks changes to the fixed step and the time scale, and
 * resets the clock to its starting state.
 */
#include "platform/engine/Time.h"

#include <string>

#include "platform/log/Log.h"

float Time::deltaTime() {
    // Code called from a fixed step thus gets the step length, not the frame's duration.
    return inFixedStep ? fixedStep : static_cast<float>(frameDelta);
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(unscaledFrameDelta);
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too; the
    // previous step stays.
    if (!(seconds > 0.0f)) {
        Log::Error("Time::SetFixedDeltaTime(" + std::to_string(seconds) +
                   ") ignored: the step must be positive");
        return;
    }
    fixedStep = seconds;
}

void Time::SetTimeScale(float value) {
    // NaN lands here as well and, like a negative scale, becomes 0, which stops scaled time.
    if (!(value >= 0.0f)) {
        Log::Error("Time::SetTimeScale(" + std::to_string(value) +
                   ") taken as 0: the scale cannot be negative");
        value = 0.0f;
    }
    scale = value;
}

float Time::time() {
    return static_cast<float>(scaledTime);
}

float Time::unscaledTime() {
    return static_cast<float>(unscaledTotal);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(unscaledTotal);
}

float Time::timeSinceLevelLoad() {
    // Subtracts before converting to float, so rounding affects only the difference.
    return static_cast<float>(scaledTime - levelLoadTime);
}

void Time::Reset() {
    // A step of 0.02 seconds makes 50 fixed steps per scaled second.
    fixedStep = 0.02f;
    scale = 1.0f;
    frames = 0;
    frameDelta = 0.0;
    unscaledFrameDelta = 0.0;
    scaledTime = 0.0;
    unscaledTotal = 0.0;
    levelLoadTime = 0.0;
    inFixedStep = false;
}
