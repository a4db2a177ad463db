#pragma once
#include "platform/ui/Rect.h"

// The device screen in pixels, as the host reports it. Headless it is 1080 x 1920 with the whole screen
// safe until a host or a test says otherwise. The values belong to the running Engine and restart with a
// new one; without an Engine the defaults are read.
class Screen {
public:
    Screen() = delete;

    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int width();
    static int height();
    // The part of the screen not covered by notches and rounded corners. Follows the whole screen until
    // SetSafeArea is called.
    static Rect safeArea();

    // Host side. Sizes below 1 are logged and taken as 1.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};
