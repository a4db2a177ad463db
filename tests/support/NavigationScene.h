#pragma once
// The navigation scene shared by the navigation tests and benchmarks: a 100 x 60 m town (z -30..30)
// walled off at z = 30 from a level of the same size (z 30..90) holding four dug areas. The wall has a
// gate near x = 0 closed by a door, and a wide side passage at its east end, so with the door shut the
// level is reached the long way round. A building in the town has a roof no agent can reach, and a
// trigger zone lies across the street (triggers must not block the way).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "support/PhysicsScene.h"

namespace NavigationScene {

inline const Vector3 townStart{0.0f, 0.0f, -10.0f};
inline const Vector3 digAreaCenters[4] = {
    {-24.0f, 0.0f, 50.0f}, {24.0f, 0.0f, 50.0f}, {-24.0f, 0.0f, 74.0f}, {24.0f, 0.0f, 74.0f}};
inline const Vector3 roofTop{30.0f, 4.0f, -15.0f};  // on the building nobody can climb
constexpr float kDigAreaSize = 16.0f;
constexpr int kDigAreaCells = 99;  // 10,000 vertices, as a dug ground has

struct Scene {
    GameObject* door = nullptr;
    NavMeshSurface* surface = nullptr;
    std::vector<MeshCollider*> digAreas;
};

inline BoxCollider& SpawnBox(const std::string& name, Vector3 center, Vector3 size,
                             Transform* parent = nullptr) {
    GameObject& object = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
    object.transform().SetPosition(center);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// The level floor: a grid of 2 m cells over x -50..50, z 30..90 at height 0, with the dig areas left out.
inline std::shared_ptr<Mesh> MakeLevelFloor() {
    auto mesh = std::make_shared<Mesh>("LevelFloor");
    constexpr int cellsX = 50, cellsZ = 30;
    std::vector<Vector3> vertices;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) vertices.emplace_back(-50.0f + 2.0f * x, 0.0f, 30.0f + 2.0f * z);
    }
    std::vector<std::uint32_t> triangles;
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (cellsX + 1) + x); };
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const Vector3 middle(-49.0f + 2.0f * x, 0.0f, 31.0f + 2.0f * z);
            bool inHole = false;
            for (const Vector3& c : digAreaCenters) {
                inHole = inHole || (std::fabs(middle.x - c.x) < kDigAreaSize * 0.5f &&
                                    std::fabs(middle.z - c.z) < kDigAreaSize * 0.5f);
            }
            if (inHole) continue;
            triangles.insert(triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            triangles.insert(triangles.end(), {at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A bowl dug into a dig area: up to depth deep at the middle, level with the floor at its rim.
inline void DigBowl(Mesh& mesh, float radius, float depth) {
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& v : vertices) {
        const float d = std::sqrt(v.x * v.x + v.z * v.z);
        if (d < radius) v.y -= depth * (1.0f - (d / radius) * (d / radius));
    }
    mesh.SetVertices(vertices);
}

// Builds the scene and a surface over all of it (not built yet).
inline Scene Build() {
    Scene scene;
    SpawnBox("TownGround", Vector3(0.0f, -0.5f, 0.0f), Vector3(100.0f, 1.0f, 60.0f));
    SpawnBox("Museum", Vector3(30.0f, 2.0f, -15.0f), Vector3(10.0f, 4.0f, 8.0f));
    SpawnBox("Workshop", Vector3(-30.0f, 2.0f, -15.0f), Vector3(10.0f, 4.0f, 8.0f));
    SpawnBox("Shop", Vector3(-30.0f, 2.0f, 12.0f), Vector3(8.0f, 4.0f, 6.0f));
    SpawnBox("StreetZone", Vector3(0.0f, 1.0f, 5.0f), Vector3(30.0f, 2.0f, 6.0f)).SetIsTrigger(true);

    GameObject& gate = GameObject::Create("Gate");
    SpawnBox("WallWest", Vector3(-26.0f, 1.5f, 30.0f), Vector3(48.0f, 3.0f, 1.0f), &gate.transform());
    SpawnBox("WallEast", Vector3(21.0f, 1.5f, 30.0f), Vector3(38.0f, 3.0f, 1.0f), &gate.transform());
    scene.door = &SpawnBox("Door", Vector3(0.0f, 1.5f, 30.0f), Vector3(4.0f, 3.0f, 1.0f), &gate.transform())
                      .gameObject();

    GameObject& floor = GameObject::Create("LevelFloor");
    floor.AddComponent<MeshCollider>().SetSharedMesh(MakeLevelFloor());
    for (int i = 0; i < 4; ++i) {
        MeshCollider& area = PhysicsScene::SpawnGround(kDigAreaCells, kDigAreaSize, digAreaCenters[i]);
        area.gameObject().name = "DigArea" + std::to_string(i);
        DigBowl(*area.sharedMesh(), 5.0f, 1.5f);
        scene.digAreas.push_back(&area);
    }

    GameObject& navigation = GameObject::Create("Navigation");
    navigation.transform().SetPosition(Vector3(0.0f, 0.0f, 30.0f));
    scene.surface = &navigation.AddComponent<NavMeshSurface>();
    scene.surface->size = Vector3(104.0f, 12.0f, 124.0f);
    return scene;
}

inline NavMeshAgent& SpawnAgent(Vector3 position, const std::string& name = "Worker") {
    GameObject& worker = GameObject::Create(name);
    worker.transform().SetPosition(position);
    return worker.AddComponent<NavMeshAgent>();
}

}  // namespace NavigationScene
