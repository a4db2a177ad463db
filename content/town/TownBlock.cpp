#include "content/town/TownBlock.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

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

}  // namespace

GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour) {
    GameObject& block = GameObject::Create(name, parent.transform());
    block.transform().SetLocalPosition(localCentre);
    block.AddComponent<MeshFilter>().SetSharedMesh(BoxMesh(name, size));
    block.AddComponent<MeshRenderer>(Material{"Mat" + std::string(name), {}, colour});
    return block;
}
