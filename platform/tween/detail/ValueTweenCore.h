#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/detail/TweenCore.h"

// How each kind of value a tween can drive is blended, offset and measured.
namespace TweenValues {

// t of 0 and 1 give a and b exactly, so a finished or rewound tween sits on its value to the bit.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Color::LerpUnclamped(a, b, t);
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Math::SlerpUnclamped(a, b, t);
}

// The value after loops whole loops of Incremental play and a further progress t.
template <class T>
T Advanced(const T& start, const T& end, int loops, float t) {
    if (loops == 0) return Interpolate(start, end, t);
    return start + (end - start) * (static_cast<float>(loops) + t);
}
inline Color Advanced(const Color& start, const Color& end, int loops, float t) {
    if (loops == 0) return Interpolate(start, end, t);
    return start + (end - start) * (static_cast<float>(loops) + t);
}
inline Quaternion Advanced(const Quaternion& start, const Quaternion& end, int loops, float t) {
    if (loops == 0) return Interpolate(start, end, t);
    // The turn of one loop, applied loops + t times on top of the start.
    const Quaternion turn = end * Math::Inverse(start);
    return Math::Normalize(Math::SlerpUnclamped(Math::identity, turn, static_cast<float>(loops) + t) * start);
}

template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
// A relative rotation turns by `by` on top of the start, in the start's own frame.
inline Quaternion Offset(const Quaternion& start, const Quaternion& by) {
    return Math::Normalize(start * by);
}

inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
template <glm::length_t L>
float Distance(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
    return glm::length(b - a);
}
inline float Distance(const Color& a, const Color& b) {
    return Color::Distance(a, b);
}
inline float Distance(const Quaternion& a, const Quaternion& b) {
    return Math::Angle(a, b);  // degrees
}

}  // namespace TweenValues

// A tween of one value read through getter and written through setter: every property tween (position,
// scale, rotation, colour, alpha, fill) is one of these with the matching accessors.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue) {}

protected:
    void Startup() override {
        from = getter();
        to = relative ? TweenValues::Offset(from, endValue) : endValue;
    }
    void Apply(float eased, int loopIndex) override {
        const int increments = loopType == LoopType::Incremental ? loopIndex : 0;
        setter(TweenValues::Advanced(from, to, increments, eased));
    }
    float Distance() const override {
        if (started) return TweenValues::Distance(from, to);
        const T now = getter();
        return TweenValues::Distance(now, relative ? TweenValues::Offset(now, endValue) : endValue);
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    T from{};
    T to{};
};
