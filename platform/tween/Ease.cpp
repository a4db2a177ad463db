/*
 * Turns an Ease value and a tween's progress into eased progress by way of tweeny's curves, and
 * gives each value a printable name. Evaluate settles both ends itself and passes only positions
 * strictly between 0 and 1 to Raw, which picks the curve, and Run, which calls it. Name is a
 * separate lookup over the same enum. No state is kept, so a result depends on the arguments
 * alone. A new enum value needs a case in both switches; without them it plays as linear and is
 * called "Unknown".
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace {

// A template because each tweeny curve is an object of its own type, with no common base to take
// by reference.
template <class Curve>
float Run(const Curve& curve, float position) {
    // Running from 0 to 1 makes the result the eased fraction itself: quadraticIn at 0.5 gives
    // 0.25. The ends must stay floats, since tweeny computes in their type and integers would give
    // whole numbers.
    return curve.run(position, 0.0f, 1.0f);
}

// Expects p already inside (0, 1) and does not clamp. The result can leave that range: InBack at
// 0.5 is about -0.09.
float Raw(Ease ease, float p) {
    using easing = tweeny::easing;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a missing curve.
    switch (ease) {
        case Ease::Linear:
            return Run(easing::linear, p);
        case Ease::InSine:
            return Run(easing::sinusoidalIn, p);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, p);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, p);
        case Ease::InQuad:
            return Run(easing::quadraticIn, p);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, p);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, p);
        case Ease::InCubic:
            return Run(easing::cubicIn, p);
        case Ease::OutCubic:
            return Run(easing::cubicOut, p);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, p);
        case Ease::InQuart:
            return Run(easing::quarticIn, p);
        case Ease::OutQuart:
            return Run(easing::quarticOut, p);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, p);
        case Ease::InQuint:
            return Run(easing::quinticIn, p);
        case Ease::OutQuint:
            return Run(easing::quinticOut, p);
        case Ease::InOutQuint:
            return Run(easing::quinticInOut, p);
        case Ease::InExpo:
            return Run(easing::exponentialIn, p);
        case Ease::OutExpo:
            return Run(easing::exponentialOut, p);
        case Ease::InOutExpo:
            return Run(easing::exponentialInOut, p);
        case Ease::InCirc:
            return Run(easing::circularIn, p);
        case Ease::OutCirc:
            return Run(easing::circularOut, p);
        case Ease::InOutCirc:
            return Run(easing::circularInOut, p);
        case Ease::InBack:
            return Run(easing::backIn, p);
        case Ease::OutBack:
            return Run(easing::backOut, p);
        case Ease::InOutBack:
            return Run(easing::backInOut, p);
        case Ease::InElastic:
            return Run(easing::elasticIn, p);
        case Ease::OutElastic:
            return Run(easing::elasticOut, p);
        case Ease::InOutElastic:
            return Run(easing::elasticInOut, p);
        case Ease::InBounce:
            return Run(easing::bounceIn, p);
        case Ease::OutBounce:
            return Run(easing::bounceOut, p);
        case Ease::InOutBounce:
            return Run(easing::bounceInOut, p);
    }
    // Reached only by a value outside the enum, such as 31 cast to Ease; progress then passes
    // through unchanged.
    return p;
}

}  // namespace

namespace Easing {

// The start test is a negated comparison so that a NaN position, which compares false with
// everything, gives 0 instead of reaching a curve.
float Evaluate(Ease ease, float position) {
    // The exponential curves only come near their ends (2^-10 off), so the ends are pinned here: a
    // finished tween must sit exactly on its end value and a rewound one on its start.
    if (!(position > 0.0f)) return 0.0f;
    // Also catches overshoot past the end: the circular curves take the root of 1 - p * p, which
    // is NaN beyond 1.
    if (position >= 1.0f) return 1.0f;
    return Raw(ease, position);
}

// The result is a string literal: it is never null, lives as long as the program and must not be
// freed.
const char* Name(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace Easing
