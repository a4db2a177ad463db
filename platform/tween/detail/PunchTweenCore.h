#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Math.h"
#include "platform/tween/detail/TweenCore.h"

// A punch: the value is knocked by `punch` and swings back to where it was, ending exactly there.
// vibrato is how many extra swings follow the first (0: one out-and-back), each smaller than the last;
// elasticity (0..1) is how far the swings go past the rest value the other way (0: never past it).
class PunchTweenCore final : public TweenCore {
public:
    PunchTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                   int vibrato, float elasticity)
        : getter(std::move(getter)),
          setter(std::move(setter)),
          punch(punch),
          swings(vibrato < 0 ? 1 : vibrato + 1),
          elasticity(Math::Clamp01(elasticity)) {
        ease = Ease::Linear;
    }

    // The knock at progress t: 0 at both ends, +1 at the top of the first swing.
    static float Curve(float t, int swings, float elasticity) {
        if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
        const float u = t * static_cast<float>(swings);
        const int swing = std::min(static_cast<int>(u), swings - 1);
        const float within = u - static_cast<float>(swing);
        const float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
        const float side = swing % 2 == 0 ? 1.0f : -elasticity;
        return side * size * std::sin(Math::PI * within);
    }

protected:
    void Startup() override { rest = getter(); }
    void Apply(float eased, int) override { setter(rest + punch * Curve(eased, swings, elasticity)); }
    float Distance() const override { return Math::Magnitude(punch); }

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 punch;
    int swings;
    float elasticity;
    Vector3 rest{0.0f};
};
