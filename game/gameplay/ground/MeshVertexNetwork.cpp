/*
 * Builds a list of adjacent vertices for each vertex from a triangle list. BuildNetwork filters
 * triangles, links the corners of those it keeps, then tidies the lists; Contains and Neighbours
 * read the result by the mesh's own vertex index.
 */
#include "game/gameplay/ground/MeshVertexNetwork.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

bool MeshVertexNetwork::IsVertexPositionValid(Vector3 v, float yThreshold, Vector3 dims) {
    // The dimensions act as half extents around the origin: with dims.x of 4, x must lie between
    // -4 and 4, both excluded.
    return -dims.x < v.x && v.x < dims.x && -dims.z < v.z && v.z < dims.z && v.y >= yThreshold;
}

void MeshVertexNetwork::BuildNetwork(std::span<const std::uint32_t> triangles,
                                     std::span<const Vector3> vertices, Vector3 meshDimensions,
                                     Vector3 meshOriginalPos) {
    neighbours.assign(vertices.size(), {});
    present.assign(vertices.size(), 0);
    count = 0;
    // Allows half a unit below the reference: for a height of 2, vertices down to 1.5 count.
    const float yThreshold = meshOriginalPos.y - 0.5f;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int corner[3] = {static_cast<int>(triangles[t]), static_cast<int>(triangles[t + 1]),
                               static_cast<int>(triangles[t + 2])};
        bool valid = true;
        for (int c : corner) {
            // The bounds test comes first, so an index past the end rejects the triangle before
            // its vertex is read.
            valid = valid && c < static_cast<int>(vertices.size()) &&
                    IsVertexPositionValid(vertices[static_cast<std::size_t>(c)], yThreshold, meshDimensions);
        }
        if (!valid) continue;
        for (int i = 0; i < 3; ++i) {
            const int self = corner[i];
            if (!present[static_cast<std::size_t>(self)]) {
                present[static_cast<std::size_t>(self)] = 1;
                ++count;
            }
            auto& list = neighbours[static_cast<std::size_t>(self)];
            list.push_back(corner[(i + 1) % 3]);
            list.push_back(corner[(i + 2) % 3]);
        }
    }
    for (auto& list : neighbours) {
        // Triangles sharing an edge add the same neighbour twice, and unique drops only adjacent
        // repeats, hence the sort. Triangles (0, 1, 2) and (0, 2, 3) give vertex 0 the list 1, 2,
        // 2, 3, which becomes 1, 2, 3.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    Log::Info(std::to_string(count));
}
