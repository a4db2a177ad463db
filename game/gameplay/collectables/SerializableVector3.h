#pragma once
#include <string>

#include "platform/math/Math.h"

// A 3D vector as a plain record, for saved data.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit SerializableVector3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}

    operator Vector3() const { return Vector3(x, y, z); }
    // "[x, y, z]"
    std::string ToString() const;

    bool operator==(const SerializableVector3&) const = default;
};
