#pragma once
#include "platform/input/InputDriver.h"

// The autoplay driver's answer to the consent dialog, as a player gives it: once the dialog's panel
// has been on screen for readSeconds, a finger taps its "Accept All" button (pressed one frame,
// released over the button the next, which clicks it, as the window does with the mouse). Made by the
// play session before the boot scene when autoplay plays; it does nothing while no panel is shown.
class AutoplayConsentAnswer final : public InputDriver {
public:
    static constexpr float readSeconds = 1.0f;  // a person reads the question first
    static constexpr int fingerId = 0;

    int taps() const { return tapCount; }

protected:
    void FeedFrame(InputSystem& input) override;

private:
    float shownSeconds = 0.0f;
    bool pressed = false;
    int tapCount = 0;
};
