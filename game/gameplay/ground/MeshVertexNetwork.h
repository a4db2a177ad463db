#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Math.h"

// Which vertices of a ground's top share a triangle: the neighbours the smoothing pass averages over.
// Only triangles whose three vertices lie strictly inside the smoothing rectangle and not far below the
// reference height count, so walls and floor stay out. Built once per ground.
class MeshVertexNetwork {
public:
    // meshOriginalPos is the reference the vertices are compared with, in the mesh's own space.
    void BuildNetwork(std::span<const std::uint32_t> triangles, std::span<const Vector3> vertices,
                      Vector3 meshDimensions, Vector3 meshOriginalPos);
    static bool IsVertexPositionValid(Vector3 vertexPosition, float yThreshold, Vector3 meshDimensions);

    bool Contains(int index) const {
        return index >= 0 && index < static_cast<int>(present.size()) && present[index] != 0;
    }
    // The neighbours of a vertex in the network, ascending and without repeats; empty outside it.
    const std::vector<int>& Neighbours(int index) const {
        return neighbours[static_cast<std::size_t>(index)];
    }
    int VertexCount() const { return count; }  // vertices with an entry

private:
    std::vector<std::vector<int>> neighbours;  // indexed by vertex
    std::vector<char> present;                 // 1 where the vertex has an entry
    int count = 0;
};
