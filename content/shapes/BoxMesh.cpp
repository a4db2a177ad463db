#include "content/shapes/BoxMesh.h"

#include <vector>

#include "platform/mesh/Mesh.h"

std::shared_ptr<Mesh> BoxMesh(const std::string& name, Vector3 size) {
    auto mesh = std::make_shared<Mesh>(name);
    const Vector3 h = size * 0.5f;
    mesh->SetVertices(std::vector<Vector3>{
        {-h.x, -h.y, -h.z},
        {h.x, -h.y, -h.z},
        {h.x, h.y, -h.z},
        {-h.x, h.y, -h.z},
        {-h.x, -h.y, h.z},
        {h.x, -h.y, h.z},
        {h.x, h.y, h.z},
        {-h.x, h.y, h.z},
    });
    mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    return mesh;
}
