#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace Math {

namespace {
constexpr float kNormalSqrEpsilon = 1e-15f;  // below this squared length a vector has no direction

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped + 0.0;  // turns -0 into 0
}

float ToUpperOpen360(double degrees) {
    const float wrapped = static_cast<float>(WrapDegrees(degrees));
    return wrapped >= 360.0f ? 0.0f : wrapped;  // 359.9999999 rounds to 360 in float
}
}  // namespace

// [SECTION] Scalars

float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

float Repeat(float t, float length) {
    const float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    return wrapped >= length ? 0.0f : wrapped;
}

float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The spring is integrated with a cubic approximation of exp(-omega * dt), stable for any step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal: stop on it instead.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

// [SECTION] Vectors

float Angle(Vector3 from, Vector3 to) {
    if (glm::dot(from, from) < kNormalSqrEpsilon || glm::dot(to, to) < kNormalSqrEpsilon) return 0.0f;
    // atan2 stays exact for nearly parallel vectors, where acos of the dot loses most of its digits.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < kNormalSqrEpsilon) return zero;
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 goal = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    if (glm::dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

// [SECTION] Rotations

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float sqrLength = glm::dot(axis, axis);
    if (sqrLength < kNormalSqrEpsilon) return identity;
    return glm::angleAxis(degrees * Deg2Rad, axis / std::sqrt(sqrLength));
}

Quaternion Euler(Vector3 degrees) {
    // Built in double so that round trips through EulerAngles keep float precision.
    const glm::dvec3 half = glm::dvec3(degrees) * (3.14159265358979323846 / 360.0);
    const glm::dquat aboutY(std::cos(half.y), 0.0, std::sin(half.y), 0.0);
    const glm::dquat aboutX(std::cos(half.x), std::sin(half.x), 0.0, 0.0);
    const glm::dquat aboutZ(std::cos(half.z), 0.0, 0.0, std::sin(half.z));
    const glm::dquat q = aboutY * aboutX * aboutZ;
    return Quaternion(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                      static_cast<float>(q.z));
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::dquat q = glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    // Entries of the rotation matrix Ry * Rx * Rz (row, column) that the three angles come from.
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosX);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosX > 1e-4) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, y and z turn about the same axis; give it all to y.
        const double m00 = 1.0 - 2.0 * (y * y + z * z);
        const double m20 = 2.0 * (x * z - w * y);
        yaw = std::atan2(-m20, m00);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(ToUpperOpen360(pitch * toDegrees), ToUpperOpen360(yaw * toDegrees),
                   ToUpperOpen360(roll * toDegrees));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::dot(forward, forward) < kNormalSqrEpsilon) return identity;
    const Vector3 z = glm::normalize(forward);
    const Vector3 side = glm::cross(up, z);  // right, in a left-handed frame
    if (glm::dot(side, side) < 1e-12f) return FromToRotation(Math::forward, z);
    const Vector3 x = glm::normalize(side);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    if (glm::dot(from, from) < kNormalSqrEpsilon || glm::dot(to, to) < kNormalSqrEpsilon) return identity;
    const Vector3 f = glm::normalize(from);
    const Vector3 t = glm::normalize(to);
    const float d = glm::dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite: any axis across from will do; prefer the one nearest to up, so forward to back is a
        // turn about y and not a roll upside down.
        Vector3 axis = Math::up - f * glm::dot(Math::up, f);
        if (glm::dot(axis, axis) < 1e-6f) axis = Math::right - f * glm::dot(Math::right, f);
        axis = glm::normalize(axis);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    // Half-way quaternion: (1 + cos, sin * axis) normalised is the rotation by the angle between them.
    const Vector3 c = glm::cross(f, t);
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {  // -b is the same rotation the short way round
        b = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) return glm::normalize(a + (b - a) * t);
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const Quaternion result =
        a * (std::sin((1.0f - t) * theta) / sinTheta) + b * (std::sin(t * theta) / sinTheta);
    return glm::normalize(result);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

float Angle(Quaternion a, Quaternion b) {
    const glm::dquat qa = glm::normalize(glm::dquat(a.w, a.x, a.y, a.z));
    const glm::dquat qb = glm::normalize(glm::dquat(b.w, b.x, b.y, b.z));
    const glm::dquat delta = glm::conjugate(qa) * qb;
    const double sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return static_cast<float>(2.0 * std::atan2(sinHalf, std::fabs(delta.w)) *
                              (180.0 / 3.14159265358979323846));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegreesDelta) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Math
