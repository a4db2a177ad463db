#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <array>
#include <memory>

#include "platform/debug/DebugDraw.h"
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

class Mesh;

enum class GizmoType { Cube = 1, WireCube = 2, Sphere = 3, WireSphere = 4, Mesh = 5, WireMesh = 6, Line = 7 };

// One developer shape on its object, in the object's own space: always, or only while the object is
// selected.
class GizmoDrawer final : public Behaviour, public IDebugDrawer {
public:
    bool drawOnlySelected = false;
    GizmoType gizmoType = GizmoType::WireCube;
    Vector3 gizmoSize{1.0f};
    Vector3 positionOffset{0.0f};
    Color gizmoColor = Color::White();
    float gizmoRadius = 0.5f;
    std::shared_ptr<const Mesh> mesh;
    float lineDistance = 1.0f;  // half the line's length, along the object's right

    void OnDrawGizmos(DebugDraw& draw) override;

protected:
    void OnEnable() override { DebugDrawers::Add(*this); }
    void OnDisable() override { DebugDrawers::Remove(*this); }
};

// Lines from 10 units above the object to the 8 corners of a box centred on it (half its box collider's
// size in each axis, or half size without one), while the object is selected. The corners are computed
// once, when the component wakes, in this order: (-x, +y, +z), (+x, +y, +z), (-x, +y, -z), (+x, +y, -z),
// (-x, -y, +z), (+x, -y, +z), (+x, -y, -z), (-x, -y, -z).
class BoundingBoxDrawer final : public Behaviour, public IDebugDrawer {
public:
    Vector3 size{1.0f};

    const std::array<Vector3, 8>& Corners() const { return corners; }  // local to the object
    void OnDrawGizmos(DebugDraw& draw) override;

protected:
    void Awake() override;
    void OnEnable() override { DebugDrawers::Add(*this); }
    void OnDisable() override { DebugDrawers::Remove(*this); }

private:
    std::array<Vector3, 8> corners{};
};
#endif
