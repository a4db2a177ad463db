#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;
class Mesh;

// What developer aids drew this frame, in world space: tests read it, the window draws it over the scene.
struct DebugDrawList {
    enum class Shape { Line, Cube, WireCube, Sphere, WireSphere, Mesh, WireMesh };

    struct Item {
        Shape shape = Shape::Line;
        Color color;
        // Cube: a unit cube under model; Sphere: a sphere of radius 0.5 under model; Mesh: the mesh under it.
        glm::mat4 model{1.0f};
        Vector3 from{0.0f};  // lines, world space
        Vector3 to{0.0f};
        std::shared_ptr<const Mesh> mesh;
    };

    std::vector<Item> items;

    std::vector<const Item*> Of(Shape shape) const;
};

// The pen a drawer draws with: a colour and a local-to-world matrix applied to everything it draws.
class DebugDraw {
public:
    Color color = Color::White();
    glm::mat4 matrix{1.0f};

    void DrawLine(Vector3 from, Vector3 to);
    void DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
    void DrawCube(Vector3 center, Vector3 size);
    void DrawWireCube(Vector3 center, Vector3 size);
    void DrawSphere(Vector3 center, float radius);
    void DrawWireSphere(Vector3 center, float radius);
    void DrawMesh(std::shared_ptr<const Mesh> mesh, Vector3 position);
    void DrawWireMesh(std::shared_ptr<const Mesh> mesh, Vector3 position);

    DebugDrawList& list() { return drawn; }

private:
    void AddShape(DebugDrawList::Shape shape, const glm::mat4& model, std::shared_ptr<const Mesh> mesh = {});
    DebugDrawList drawn;
};

// A component that draws developer aids while it is registered (in OnEnable, leaving in OnDisable).
class IDebugDrawer {
public:
    virtual ~IDebugDrawer() = default;
    virtual void OnDrawGizmos(DebugDraw& draw) = 0;
};

// The drawers of the running Engine and the one selected object (aids that draw only while selected).
class DebugDrawers {
public:
    DebugDrawers() = delete;

    static void Add(IDebugDrawer& drawer);
    static void Remove(IDebugDrawer& drawer);
    // Lets every live drawer draw, each with a fresh pen, into one list.
    static DebugDrawList Collect();

    static void Select(GameObject* object);
    static GameObject* Selected();
    static bool IsSelected(const GameObject& object);
};
#endif
