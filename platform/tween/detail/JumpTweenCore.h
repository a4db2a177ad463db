#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Math.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/ValueTweenCore.h"

// A jump: the position goes along the straight line to the end point (eased) while `jumps` arcs of
// `height` above that line lift it, each touching down on the line; it lands exactly on the end.
class JumpTweenCore final : public TweenCore {
public:
    JumpTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                  float height, int jumps)
        : getter(std::move(getter)),
          setter(std::move(setter)),
          endValue(endValue),
          height(height),
          jumps(jumps < 1 ? 1 : jumps) {}

    // Height of the arc at progress t as a share of the jump height: 0 at every touchdown, 1 at the tops.
    static float Arc(float t, int jumps) {
        if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
        const float u = t * static_cast<float>(jumps);
        const float within = u - std::floor(u);
        return 4.0f * within * (1.0f - within);
    }

protected:
    void Startup() override {
        from = getter();
        to = relative ? from + endValue : endValue;
    }
    void Apply(float eased, int loopIndex) override {
        const int increments = loopType == LoopType::Incremental ? loopIndex : 0;
        Vector3 position = TweenValues::Advanced(from, to, increments, eased);
        position.y += height * Arc(eased, jumps);
        setter(position);
    }
    float Distance() const override {
        if (started) return Math::Distance(from, to);
        const Vector3 now = getter();
        return Math::Distance(now, relative ? now + endValue : endValue);
    }

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endValue;
    float height;
    int jumps;
    Vector3 from{0.0f};
    Vector3 to{0.0f};
};
