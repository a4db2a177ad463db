#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// Geometry shared by filters, colliders and the navigation build: vertex positions, triangles as
// index triples (32-bit) and per-vertex normals, in the mesh's own space. Triangles wind clockwise seen
// from their front side, so the cross product (b - a) x (c - a) points out of the front.
// Meshes are shared through std::shared_ptr; an object edits its own copy (MeshFilter::mesh()).
// Main thread only; jobs may read vertices() while nothing writes.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    // A copy holds the same geometry under a new identity: its revisions start afresh.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertexList; }
    std::size_t vertexCount() const { return vertexList.size(); }
    // Replaces every position and refreshes bounds. Fewer vertices than the triangles use is refused
    // (logged, mesh unchanged); a new count drops the normals until they are set or recalculated.
    void SetVertices(std::span<const Vector3> vertices);
    void SetVertices(const std::vector<Vector3>& vertices) {
        SetVertices(std::span<const Vector3>(vertices));
    }

    // Positions for editing in place; call MarkModified() when done so users see the change.
    std::span<Vector3> EditVertices() { return vertexList; }
    // Tells colliders and other users that vertices changed in place; refreshes bounds.
    void MarkModified();

    const std::vector<std::uint32_t>& triangles() const { return triangleList; }
    std::size_t triangleCount() const { return triangleList.size() / 3; }
    // A count that is not a multiple of 3 or an index past the vertices is refused (logged, unchanged).
    void SetTriangles(std::vector<std::uint32_t> triangles);

    const std::vector<Vector3>& normals() const { return normalList; }
    // Must hold one normal per vertex (or none); anything else is refused and logged.
    void SetNormals(std::vector<Vector3> normals);
    // Normals for editing in place (a job that computes them itself); empty until they are set or
    // recalculated.
    std::span<Vector3> EditNormals() { return normalList; }
    // Each vertex gets the area-weighted mean of the faces around it; a vertex in no triangle gets zero.
    void RecalculateNormals();

    // One colour per vertex (or none), multiplied into the renderer's: a thing of several colours in one
    // mesh. Like the normals, a new vertex count drops them; any other count is refused and logged.
    const std::vector<Color>& colors() const { return colorList; }
    void SetColors(std::vector<Color> colors);

    const Bounds& bounds() const { return box; }
    void RecalculateBounds();

    // A hint that the mesh changes often (diggable ground): colliders leave room to refit in place.
    void MarkDynamic() { dynamic = true; }
    bool isDynamic() const { return dynamic; }

    void Clear();

    // Grows on every change of vertices or triangles; users compare it with the value they last saw.
    std::uint64_t revision() const { return changeRevision; }
    // Grows only when triangles or the vertex count change, which a refit in place cannot follow.
    std::uint64_t topologyRevision() const { return shapeRevision; }

private:
    void Touch(bool topology);

    std::vector<Vector3> vertexList;
    std::vector<std::uint32_t> triangleList;
    std::vector<Vector3> normalList;
    std::vector<Color> colorList;
    Bounds box;
    std::uint32_t highestIndex = 0;  // largest index in triangleList, for checking vertex counts
    std::uint64_t changeRevision = 0;
    std::uint64_t shapeRevision = 0;
    bool dynamic = false;
};
