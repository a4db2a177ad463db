/*
 * Turns ground settings into a mesh in one pass: clamp the settings, lay the top grid's vertices,
 * index them as triangles, then append walls and floor behind them. Both public functions clamp in
 * the same way, so TopVertexCount matches the grid Build lays for the same settings, and the
 * vertices past that count belong to the walls and the floor.
 */
#include "content/ground/GroundMeshBuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/log/Log.h"

namespace {

constexpr float minExtent = 0.01f;

// Works on a copy, so the caller's settings stay as they were. The depth is left alone, since 0 or
// less is a valid choice there.
GroundMeshSettings Sanitized(const GroundMeshSettings& settings) {
    GroundMeshSettings s = settings;
    if (s.cellsX < 1 || s.cellsZ < 1 || s.halfExtentX < minExtent || s.halfExtentZ < minExtent) {
        Log::Warning("GroundMeshBuilder: '" + s.name + "' has cells below 1 or extents below 0.01; clamped");
    }
    s.cellsX = std::max(s.cellsX, 1);
    s.cellsZ = std::max(s.cellsZ, 1);
    s.halfExtentX = std::max(s.halfExtentX, minExtent);
    s.halfExtentZ = std::max(s.halfExtentZ, minExtent);
    return s;
}

// Appends a quad a-b-c-d (clockwise seen from its front) as two triangles with its own four vertices.
void AddQuad(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles, Vector3 a, Vector3 b,
             Vector3 c, Vector3 d) {
    // Taken before the insert, so it is the index of the quad's first new vertex: with 4 vertices
    // present the triangles become 4-5-6 and 4-6-7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

int GroundMeshBuilder::TopVertexCount(const GroundMeshSettings& settings) {
    const GroundMeshSettings s = Sanitized(settings);
    return (s.cellsX + 1) * (s.cellsZ + 1);
}

std::shared_ptr<Mesh> GroundMeshBuilder::Build(const GroundMeshSettings& settings) {
    const GroundMeshSettings s = Sanitized(settings);
    const int row = s.cellsX + 1;
    const int rows = s.cellsZ + 1;
    const float stepX = 2.0f * s.halfExtentX / static_cast<float>(s.cellsX);
    const float stepZ = 2.0f * s.halfExtentZ / static_cast<float>(s.cellsZ);

    std::vector<Vector3> vertices;
    // Room for the five quads below as well: 5 x 4 = 20 vertices here and 5 x 6 = 30 indices for
    // the triangles.
    vertices.reserve(static_cast<std::size_t>(row * rows + 20));
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < row; ++x) {
            // The last row and column sit exactly on the extent, whatever the rounding of the steps.
            const float vx = x == s.cellsX ? s.halfExtentX : -s.halfExtentX + static_cast<float>(x) * stepX;
            const float vz = z == s.cellsZ ? s.halfExtentZ : -s.halfExtentZ + static_cast<float>(z) * stepZ;
            vertices.emplace_back(vx, 0.0f, vz);
        }
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(s.cellsX * s.cellsZ * 6 + 30));
    // The place of a grid vertex in the list, which must follow the x-inside-z order of the loop
    // above: with 99 cells a row has 100 vertices, so at(2, 1) is 102.
    const auto at = [row](int x, int z) { return static_cast<std::uint32_t>(z * row + x); };
    for (int z = 0; z < s.cellsZ; ++z) {
        for (int x = 0; x < s.cellsX; ++x) {
            // Clockwise seen from above: the top faces +y.
            triangles.insert(triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            triangles.insert(triangles.end(), {at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
        }
    }

    if (s.depth > 0.0f) {
        const float hx = s.halfExtentX, hz = s.halfExtentZ, y = -s.depth;
        AddQuad(vertices, triangles, {-hx, 0, -hz}, {hx, 0, -hz}, {hx, y, -hz}, {-hx, y, -hz});  // faces -z
        AddQuad(vertices, triangles, {hx, 0, hz}, {-hx, 0, hz}, {-hx, y, hz}, {hx, y, hz});      // faces +z
        AddQuad(vertices, triangles, {-hx, 0, hz}, {-hx, 0, -hz}, {-hx, y, -hz}, {-hx, y, hz});  // faces -x
        AddQuad(vertices, triangles, {hx, 0, -hz}, {hx, 0, hz}, {hx, y, hz}, {hx, y, -hz});      // faces +x
        AddQuad(vertices, triangles, {-hx, y, -hz}, {hx, y, -hz}, {hx, y, hz}, {-hx, y, hz});    // faces -y
    }

    auto mesh = std::make_shared<Mesh>(s.name);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    // Normals come from positions and triangles together, so both have to be set by now.
    mesh->RecalculateNormals();
    mesh->MarkDynamic();
    return mesh;
}
