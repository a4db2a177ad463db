#pragma once
#include <algorithm>

#include "platform/math/Math.h"

// An axis-aligned box by its centre and half size (extents). The default box is empty at the origin.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size on each axis; never negative

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(glm::abs(size) * 0.5f) {}

    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        Bounds bounds;
        bounds.SetMinMax(min, max);
        return bounds;
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        center = (min + max) * 0.5f;
        extents = glm::abs(max - min) * 0.5f;
    }

    // Grows the box to hold point (or other), keeping what it already held.
    void Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }

    // Points on the surface count as inside.
    bool Contains(Vector3 point) const {
        const Vector3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const {
        const Vector3 d = glm::abs(other.center - center);
        const Vector3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};
