/*
 * Turns the collected debug drawings into solids, in developer builds only. AddDeveloperDrawings
 * maps each item by its shape: a filled shape becomes one solid, while lines and wire shapes
 * become thin boxes made by AddBar. Wire points go through the model matrix before the bars are
 * built, so a scaled model changes the bars' length but not their thickness.
 */
#include "platform/window/DrawList.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/debug/DebugDraw.h"
#include "platform/mesh/Mesh.h"

namespace {

constexpr std::size_t maxWireMeshEdges = 4000;  // a big mesh's wire shows its first edges only
constexpr int circleSegments = 24;

Vector3 Point(const glm::mat4& m, Vector3 p) {
    // The 1 in w makes the matrix's translation count. The resulting w is dropped without a
    // divide, so m must be affine, not a projection.
    return Vector3(m * glm::vec4(p, 1.0f));
}

void AddBar(std::vector<DrawList::Solid>& solids, Vector3 from, Vector3 to, Color color) {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    // Start and end nearly coincide, so there is no direction to turn the bar to, and dividing by
    // a zero length would give NaN.
    if (length < 1e-6f) return;
    DrawList::Solid bar;
    bar.shape = DrawList::Shape::Box;
    bar.color = color;
    const Quaternion rotation = Math::FromToRotation(Vector3(0.0f, 0.0f, 1.0f), along / length);
    // Applied from right to left: stretch a unit box along Z, turn Z towards the segment, then
    // move it to the midpoint. From (0,0,0) to (0,0,4) the box is scaled to 4 in Z and centred at
    // (0,0,2).
    bar.model = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(rotation) *
                glm::scale(glm::mat4(1.0f), Vector3(DrawList::developerLineWidth, DrawList::developerLineWidth,
                                                    length));
    solids.push_back(std::move(bar));
}

void AddWireCube(std::vector<DrawList::Solid>& solids, const glm::mat4& model, Color color) {
    std::array<Vector3, 8> c{};
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        c[static_cast<std::size_t>(i)] =
            Point(model, Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    // Joins each corner to those with one more bit set, so each of the 12 edges is drawn once:
    // corner 0 starts three bars, corner 7 none.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) AddBar(solids, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i | bit)], color);
}

void AddWireSphere(std::vector<DrawList::Solid>& solids, const glm::mat4& model, Color color) {
    // One circle of radius 0.5 around each local axis; a model with uneven scale turns them into
    // ellipses.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 previous(0.0f);
        // The last step returns to the starting angle and closes the circle: 25 points give 24
        // bars, 72 for the whole sphere.
        for (int i = 0; i <= circleSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / circleSegments;
            const float u = 0.5f * std::cos(a), v = 0.5f * std::sin(a);
            const Vector3 local = axis == 0 ? Vector3(0.0f, u, v) : axis == 1 ? Vector3(u, 0.0f, v) : Vector3(u, v, 0.0f);
            const Vector3 point = Point(model, local);
            if (i > 0) AddBar(solids, previous, point, color);
            previous = point;
        }
    }
}

void AddWireMesh(std::vector<DrawList::Solid>& solids, const Mesh& mesh, const glm::mat4& model, Color color) {
    const auto& vertices = mesh.vertices();
    const auto& triangles = mesh.triangles();
    std::size_t edges = 0;
    // The limit is tested once per triangle: after 1333 triangles edges is 3999, so one more
    // passes and the count ends at 4002. Testing t + 2 skips an incomplete last triangle and copes
    // with an empty list.
    for (std::size_t t = 0; t + 2 < triangles.size() && edges < maxWireMeshEdges; t += 3) {
        for (int k = 0; k < 3; ++k, ++edges) {
            const Vector3 a = Point(model, vertices[triangles[t + static_cast<std::size_t>(k)]]);
            // The remainder closes the triangle: 0 to 1, 1 to 2, 2 to 0. An edge shared by two
            // triangles is drawn and counted twice.
            const Vector3 b = Point(model, vertices[triangles[t + static_cast<std::size_t>((k + 1) % 3)]]);
            AddBar(solids, a, b, color);
        }
    }
}

}  // namespace

void DrawList::AddDeveloperDrawings(std::vector<Solid>& solids) {
    const DebugDrawList drawn = DebugDrawers::Collect();
    for (const DebugDrawList::Item& item : drawn.items) {
        switch (item.shape) {
            case DebugDrawList::Shape::Line:
                AddBar(solids, item.from, item.to, item.color);
                break;
            case DebugDrawList::Shape::Cube:
            case DebugDrawList::Shape::Sphere: {
                Solid solid;
                solid.shape = item.shape == DebugDrawList::Shape::Cube ? Shape::Box : Shape::Sphere;
                solid.model = item.model;
                solid.color = item.color;
                solids.push_back(std::move(solid));
                break;
            }
            case DebugDrawList::Shape::Mesh:
                // An item without a mesh is skipped, here and for WireMesh, which dereferences the
                // pointer.
                if (item.mesh) {
                    Solid solid;
                    solid.mesh = item.mesh;
                    solid.model = item.model;
                    solid.color = item.color;
                    solids.push_back(std::move(solid));
                }
                break;
            case DebugDrawList::Shape::WireCube:
                AddWireCube(solids, item.model, item.color);
                break;
            case DebugDrawList::Shape::WireSphere:
                AddWireSphere(solids, item.model, item.color);
                break;
            case DebugDrawList::Shape::WireMesh:
                if (item.mesh) AddWireMesh(solids, *item.mesh, item.model, item.color);
                break;
        }
    }
}

#endif
