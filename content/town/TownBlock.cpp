#include "content/town/TownBlock.h"

#include <string>

#include "content/shapes/BoxMesh.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour) {
    GameObject& block = GameObject::Create(name, parent.transform());
    block.transform().SetLocalPosition(localCentre);
    block.AddComponent<MeshFilter>().SetSharedMesh(BoxMesh(name, size));
    block.AddComponent<MeshRenderer>(Material{"Mat" + std::string(name), {}, colour});
    return block;
}

GameObject& TownHouse(const char* name, const char* roofName, GameObject& parent, float minX, float maxX,
                      float nearZ, float farZ, float height, Color walls, Color roof) {
    const Vector3 centre(0.5f * (minX + maxX), 0.5f * height, 0.5f * (nearZ + farZ));
    const Vector3 size(maxX - minX, height, nearZ - farZ);
    GameObject& house = TownBlock(name, parent, centre, size, walls);
    TownBlock(roofName, house, Vector3(0.0f, 0.5f * height + 0.2f, 0.0f),
              Vector3(size.x + 0.4f, 0.4f, size.z + 0.4f), roof);
    return house;
}
