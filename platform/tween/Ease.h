#pragma once

// Easing curves over a tween's progress. The standard set of Penner curves; Back and Elastic overshoot,
// so an eased value may leave [0, 1] on the way (it still starts at 0 and ends at 1).
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

namespace Easing {
// The eased progress for position in [0, 1] (clamped): exactly 0 at 0 and exactly 1 at 1 for every curve.
float Evaluate(Ease ease, float position);
// "OutQuad" and so on; "Unknown" for a value outside the enum.
const char* Name(Ease ease);
}  // namespace Easing
