#pragma once
// Small physics scenes shared by the physics tests and benchmarks: a diggable-style grid ground and
// helpers to place bodies on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ground/GroundMeshBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace PhysicsScene {

// A flat grid of (cells + 1)^2 vertices spanning size x size, centred on the origin at height 0, its
// triangles facing up. cells = 99 gives the 10,000 vertices of a dug ground.
inline std::shared_ptr<Mesh> MakeGrid(int cells, float size) {
    GroundMeshSettings settings;
    settings.name = "Grid";
    settings.cellsX = cells;
    settings.cellsZ = cells;
    settings.halfExtentX = size * 0.5f;
    settings.halfExtentZ = size * 0.5f;
    settings.depth = 0.0f;  // the top alone
    return GroundMeshBuilder::Build(settings);
}

// A ground object on layer "Ground" with its own copy of a grid in a MeshFilter and a MeshCollider on it.
inline MeshCollider& SpawnGround(int cells, float size, Vector3 position = Vector3(0.0f)) {
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(LayerMask::NameToLayer("Ground"));
    ground.transform().SetPosition(position);
    MeshFilter& filter = ground.AddComponent<MeshFilter>();
    filter.SetSharedMesh(MakeGrid(cells, size));
    MeshCollider& collider = ground.AddComponent<MeshCollider>();
    collider.SetSharedMesh(filter.mesh());
    return collider;
}

// Moves every vertex of the mesh by offset (its whole surface sinks or rises).
inline void MoveAllVertices(Mesh& mesh, Vector3 offset) {
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& v : vertices) v += offset;
    mesh.SetVertices(vertices);
}

// A dynamic box body of the given edge length at position.
inline Rigidbody& SpawnBox(Vector3 position, float edge, const std::string& name = "Box") {
    GameObject& box = GameObject::Create(name);
    box.transform().SetPosition(position);
    box.AddComponent<BoxCollider>().SetSize(Vector3(edge));
    return box.AddComponent<Rigidbody>();
}

}  // namespace PhysicsScene
