#pragma once
#include "platform/math/Math.h"

enum class TouchPhase {
    Began = 0,       // the finger touched the screen this frame
    Moved = 1,       // it moved since the last frame
    Stationary = 2,  // it is down and did not move
    Ended = 3,       // it left the screen this frame (the last frame it is listed)
    Canceled = 4,    // the system took it away this frame (the last frame it is listed)
};

// One finger on the screen in this frame. Positions are screen pixels, origin at the bottom left,
// y up.
struct Touch {
    int fingerId = 0;  // stays the same for the whole contact; may be reused by a later contact
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};  // since the last frame; zero in Began
    TouchPhase phase = TouchPhase::Began;
};
