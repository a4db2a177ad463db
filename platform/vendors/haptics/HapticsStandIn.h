#pragma once
#include <string>
#include <vector>

#include "platform/vendors/haptics/IHaptics.h"

// Our stand-in for the haptics library.
// Does: writes each call to the log ("Haptics: ...") and keeps it in calls(), for tests; knows whether a
// continuous haptic is playing (it ends only when stopped, the stand-in keeps no clock).
// Does not: make any device vibrate. A stand-in that is destroyed while current stops being current.
class HapticsStandIn final : public IHaptics {
public:
    ~HapticsStandIn() override;

    void PlayContinuous(float intensity, float sharpness, float duration) override;
    void StopContinuous() override;
    void StopAllHaptics() override;

    const std::vector<std::string>& calls() const { return callLog; }
    bool isContinuousPlaying() const { return continuousPlaying; }

private:
    void Record(std::string line);

    std::vector<std::string> callLog;
    bool continuousPlaying = false;
};
