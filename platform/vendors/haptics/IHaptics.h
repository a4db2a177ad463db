#pragma once

// The device's haptics library, as the game uses it: one continuous haptic at a time, and stopping.
// Main thread only.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // The service of this run, or nullptr when the build has none. Set by the host.
    static IHaptics* Current();
    static void SetCurrent(IHaptics* service);

    // intensity and sharpness in [0, 1], duration in seconds.
    virtual void PlayContinuous(float intensity, float sharpness, float duration) = 0;
    virtual void StopContinuous() = 0;
    virtual void StopAllHaptics() = 0;
};
