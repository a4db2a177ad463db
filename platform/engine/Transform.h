#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

// Position, rotation and scale of a GameObject, relative to its parent; every object has exactly one,
// made with it. World values are computed from the parent chain on each call. Left-handed, y up,
// z forward; Euler angles in degrees, applied z, then x, then y.
class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value) {
        localPos = value;
        ++changes;
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value) {
        localScl = value;
        ++changes;
    }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Parent scales multiplied per axis: exact without rotated non-uniform scale, an estimate with it.
    Vector3 lossyScale() const;

    Vector3 eulerAngles() const;  // world, each in [0, 360)
    void SetEulerAngles(Vector3 degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 forward() const;  // world +z of this transform
    Vector3 right() const;    // world +x
    Vector3 up() const;       // world +y
    // Turns forward towards worldPosition, up as near to worldUp as it can.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Math::up);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;  // position, rotation and scale
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const;  // rotation only, length kept
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    Transform* parent() const { return parentTransform; }
    Transform& root();
    // Makes this a child of parent (nullptr: a root of the scene it is in), appended after the other
    // children. keepWorld keeps the world position, rotation and scale; otherwise the local values stay.
    // Runs OnEnable/OnDisable when the move changes activeInHierarchy. A parent that is this transform
    // or one of its children is refused and logged.
    void SetParent(Transform* parent, bool keepWorld = true);
    void SetParent(Transform& parent, bool keepWorld = true) { SetParent(&parent, keepWorld); }
    std::size_t childCount() const { return children.size(); }
    Transform& GetChild(std::size_t index) const { return *children[index]; }
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Grows whenever any transform's local values or parent change; physics compares it with the value
    // it last saw to skip re-reading every collider's pose when nothing moved.
    static std::uint64_t changeCount() { return changes; }

private:
    friend class World;
    friend class GameObject;

    Vector3 localPos{0.0f};
    Quaternion localRot = Math::identity;
    Vector3 localScl{1.0f};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    static inline std::uint64_t changes = 0;
};

#include "platform/engine/GameObject.h"
