#pragma once
// Value-initialised glm types: a Vector3 field starts at zero and a Quaternion at identity, never at
// garbage. Takes effect only where this header is the first to include glm.
#ifndef GLM_FORCE_CTOR_INIT
#define GLM_FORCE_CTOR_INIT
#endif
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Engine conventions: left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then y.
// Positive angles turn clockwise when seen along the axis: +90 about y turns forward into right, +90
// about x turns forward into down.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // members x, y, z, w; glm's constructor takes (w, x, y, z)

namespace Math {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

// [SECTION] Scalars

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// True when a and b differ only by float rounding (relative for large values).
bool Approximately(float a, float b);

// t wrapped into [0, length); length must be positive.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);

// Shortest signed difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Critically damped spring towards target that reaches it in about smoothTime seconds. velocity is the
// caller's state between calls (start it at 0); deltaTime is the frame's step, as Time gives it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

// [SECTION] Vectors (any glm float vector: Vector2, Vector3, Vector4)

template <glm::length_t L>
float Magnitude(const glm::vec<L, float>& v) {
    return glm::length(v);
}
template <glm::length_t L>
float SqrMagnitude(const glm::vec<L, float>& v) {
    return glm::dot(v, v);
}
template <glm::length_t L>
float Distance(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
    return glm::length(b - a);
}
// Unit vector, or zero for a vector too short to have a direction (glm would give NaN).
template <glm::length_t L>
glm::vec<L, float> Normalize(const glm::vec<L, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<L, float>(0.0f);
}
template <glm::length_t L>
glm::vec<L, float> LerpUnclamped(const glm::vec<L, float>& a, const glm::vec<L, float>& b, float t) {
    return a + (b - a) * t;
}
template <glm::length_t L>
glm::vec<L, float> Lerp(const glm::vec<L, float>& a, const glm::vec<L, float>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Steps current towards target by at most maxDistanceDelta, never past it.
template <glm::length_t L>
glm::vec<L, float> MoveTowards(const glm::vec<L, float>& current, const glm::vec<L, float>& target,
                               float maxDistanceDelta) {
    const glm::vec<L, float> delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}
// The same vector shortened to maxLength when it is longer.
template <glm::length_t L>
glm::vec<L, float> ClampMagnitude(const glm::vec<L, float>& v, float maxLength) {
    const float sqrLength = glm::dot(v, v);
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

// Angle between two directions in degrees, in [0, 180]; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);
// The part of v along onNormal; zero for a zero normal.
Vector3 Project(Vector3 v, Vector3 onNormal);
// v with its component along planeNormal removed; v itself for a zero normal.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

// [SECTION] Rotations

// Rotation of degrees about axis (normalised here); identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation from Euler angles in degrees: z first, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// The Euler angles of a rotation in degrees, each in [0, 360); Euler(EulerAngles(q)) gives q back (or -q,
// the same rotation). Straight up or down (x of 90 or 270) the z angle is 0 and y carries the turn.
Vector3 EulerAngles(Quaternion rotation);

// Rotation whose forward is along forward and whose up lies as near to up as it can. Identity for a
// zero forward; when up is parallel to forward (or zero) the shortest turn from (0, 0, 1) is used.
Quaternion LookRotation(Vector3 forward, Vector3 up = Math::up);
// Shortest rotation that turns direction from into direction to; identity when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// Spherical interpolation along the shorter arc, t clamped to [0, 1]; the result is normalised.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
// Normalised linear interpolation along the shorter arc, t clamped to [0, 1]; cheaper than Slerp.
Quaternion Lerp(Quaternion a, Quaternion b, float t);

// Angle between two rotations in degrees, in [0, 180].
float Angle(Quaternion a, Quaternion b);
// Turns from towards to by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

inline Vector3 Rotate(Quaternion rotation, Vector3 v) {
    return rotation * v;
}
inline Quaternion Inverse(Quaternion rotation) {
    return glm::inverse(rotation);
}
inline Quaternion Normalize(Quaternion rotation) {
    return glm::normalize(rotation);
}
// Dot product; |Dot| near 1 means the same rotation (q and -q are one rotation).
inline float Dot(Quaternion a, Quaternion b) {
    return glm::dot(a, b);
}

}  // namespace Math
