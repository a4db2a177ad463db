#pragma once
#include "game/services/haptics/HapticTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The game's single entry point for haptic feedback. The saved haptics setting (isHapticOn) is shown by
// the settings screen but not consulted here.
class GameVibrationManager final : public Behaviour {
public:
    // Set in Awake; a second manager destroys its own object. Kept across scene loads.
    static Ref<GameVibrationManager> Instance;

    // One-shot feedback of the caller's kind. Does nothing on purpose: the callers stay wired, so the
    // one-shots can come back here in one place.
    void Vibrate(HapticTypes kind);
    // A continuous haptic of intensity (0..1) for duration seconds, sharpness 0.2, through the library.
    void VibrateContinuous(float intensity, float duration);
    // Stops all haptics, the continuous one included.
    void StopVibration();

protected:
    void Awake() override;
    void OnDestroy() override;
};
