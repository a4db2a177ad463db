/*
 * Turns each haptic call into a line of text and hands it to Record, which logs it and keeps it in
 * call order.
 */
#include "platform/vendors/haptics/HapticsStandIn.h"

#include <sstream>

#include "platform/log/Log.h"

HapticsStandIn::~HapticsStandIn() {
    if (Current() == this) SetCurrent(nullptr);
}

void HapticsStandIn::Record(std::string line) {
    Log::Info("Haptics: " + line);
    callLog.push_back(std::move(line));
}

void HapticsStandIn::PlayContinuous(float intensity, float sharpness, float duration) {
    std::ostringstream line;
    // Default stream formatting drops trailing zeros: 0.5, 1 and 2 give "PlayContinuous 0.5 1 2".
    line << "PlayContinuous " << intensity << " " << sharpness << " " << duration;
    continuousPlaying = true;
    Record(line.str());
}

void HapticsStandIn::StopContinuous() {
    continuousPlaying = false;
    Record("StopContinuous");
}

void HapticsStandIn::StopAllHaptics() {
    continuousPlaying = false;
    Record("StopAllHaptics");
}
