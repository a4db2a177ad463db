#ifdef DIGSITE_DEVELOPER_BUILD
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/services/debug/ChangeTextMaterial.h"
#include "game/services/debug/GizmoDrawer.h"
#include "game/services/debug/MeshCombiner.h"
#include "game/services/debug/ShowPenetration.h"
#include "platform/debug/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Text.h"
#include "platform/window/DrawList.h"
#include "support/TestEngine.h"

namespace {

// A unit quad in the xz plane around the origin: 4 vertices, 2 triangles.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices(std::vector<Vector3>{{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f},
                                           {0.5f, 0.0f, -0.5f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return glm::length(a - b) < tolerance;
}

Vector3 Origin(const glm::mat4& model) {
    return Vector3(model[3]);
}

}  // namespace

// Each gizmo type draws its one shape in the object's space: placed at the offset, sized by its size or
// radius; a line runs along the object's right; drawOnlySelected draws only while selected.
TEST(GizmoDrawer, DrawsEachTypeInTheObjectsSpace) {
    struct Case {
        GizmoType type;
        DebugDrawList::Shape shape;
    };
    const Case cases[] = {
        {GizmoType::Cube, DebugDrawList::Shape::Cube},           {GizmoType::WireCube, DebugDrawList::Shape::WireCube},
        {GizmoType::Sphere, DebugDrawList::Shape::Sphere},       {GizmoType::WireSphere, DebugDrawList::Shape::WireSphere},
        {GizmoType::Mesh, DebugDrawList::Shape::Mesh},           {GizmoType::WireMesh, DebugDrawList::Shape::WireMesh},
        {GizmoType::Line, DebugDrawList::Shape::Line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestEngine engine;
        GameObject& object = GameObject::Create("Marked");
        object.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        object.transform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));  // right is world -z
        GizmoDrawer& gizmo = object.AddComponent<GizmoDrawer>();
        gizmo.gizmoType = c.type;
        gizmo.gizmoSize = Vector3(2.0f, 3.0f, 4.0f);
        gizmo.gizmoRadius = 1.5f;
        gizmo.positionOffset = Vector3(0.0f, 1.0f, 0.0f);
        gizmo.gizmoColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
        gizmo.mesh = Quad();
        gizmo.lineDistance = 2.0f;
        const DebugDrawList drawn = DebugDrawers::Collect();
        ASSERT_EQ(drawn.items.size(), 1u);
        const DebugDrawList::Item& item = drawn.items.front();
        EXPECT_EQ(item.shape, c.shape);
        EXPECT_EQ(item.color, gizmo.gizmoColor);
        if (c.shape == DebugDrawList::Shape::Line) {
            EXPECT_TRUE(Near(item.from, Vector3(10.0f, 1.0f, -2.0f)));
            EXPECT_TRUE(Near(item.to, Vector3(10.0f, 1.0f, 2.0f)));
        } else {
            EXPECT_TRUE(Near(Origin(item.model), Vector3(10.0f, 1.0f, 0.0f)));
        }
        if (c.shape == DebugDrawList::Shape::Cube) {
            EXPECT_TRUE(Near(Vector3(item.model * glm::vec4(0.5f, 0.0f, 0.0f, 0.0f)), Vector3(0.0f, 0.0f, -1.0f)));
        }
        if (c.shape == DebugDrawList::Shape::Sphere) {
            EXPECT_NEAR(glm::length(Vector3(item.model * glm::vec4(0.5f, 0.0f, 0.0f, 0.0f))), 1.5f, 1e-5f);
        }

        gizmo.drawOnlySelected = true;
        EXPECT_TRUE(DebugDrawers::Collect().items.empty());
        DebugDrawers::Select(&object);
        EXPECT_EQ(DebugDrawers::Collect().items.size(), 1u);
        object.SetActive(false);
        EXPECT_TRUE(DebugDrawers::Collect().items.empty());
    }
}

// The box's 8 corners in their fixed order, from the box collider's size when there is one; lines from
// 10 above the object to each corner in the world, only while selected.
TEST(BoundingBoxDrawer, CornersInOrderAndLinesWhileSelected) {
    TestEngine engine;
    const Template boxed("Boxed", [](GameObject& root) {
        root.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 4.0f, 6.0f));
        root.AddComponent<BoundingBoxDrawer>().size = Vector3(100.0f);  // the collider wins
    });
    GameObject& object = Instantiate(boxed, Vector3(1.0f, 2.0f, 3.0f), Math::identity);
    const BoundingBoxDrawer& drawer = *object.GetComponent<BoundingBoxDrawer>();
    const std::array<Vector3, 8> expected{Vector3(-1, 2, 3),  Vector3(1, 2, 3),   Vector3(-1, 2, -3),
                                          Vector3(1, 2, -3),  Vector3(-1, -2, 3), Vector3(1, -2, 3),
                                          Vector3(1, -2, -3), Vector3(-1, -2, -3)};
    EXPECT_EQ(drawer.Corners(), expected);

    const Template sized("Sized", [](GameObject& root) { root.AddComponent<BoundingBoxDrawer>().size = Vector3(4.0f); });
    EXPECT_EQ(Instantiate(sized).GetComponent<BoundingBoxDrawer>()->Corners()[6], Vector3(2.0f, -2.0f, -2.0f));

    EXPECT_TRUE(DebugDrawers::Collect().items.empty());
    DebugDrawers::Select(&object);
    const DebugDrawList drawn = DebugDrawers::Collect();
    ASSERT_EQ(drawn.items.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(drawn.items[i].from, Vector3(1.0f, 12.0f, 3.0f)));
        EXPECT_TRUE(Near(drawn.items[i].to, expected[i] + Vector3(1.0f, 2.0f, 3.0f)));
    }
}

// The window's draw list carries the developer drawings after the scene: a solid cube as a box, a line
// as a thin bar between its ends, a wire cube as its 12 edges.
TEST(DeveloperDrawings, ReachTheWindowsDrawList) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Marked");
    GizmoDrawer& cube = object.AddComponent<GizmoDrawer>();
    cube.gizmoType = GizmoType::Cube;
    cube.gizmoColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    GizmoDrawer& wire = object.AddComponent<GizmoDrawer>();
    wire.gizmoType = GizmoType::WireCube;
    wire.gizmoColor = Color(1.0f, 0.0f, 1.0f, 1.0f);
    const DrawList list = DrawList::Collect(1080, 1920);
    int boxes = 0, edges = 0;
    for (const DrawList::Solid& solid : list.solids) {
        if (solid.color == cube.gizmoColor && solid.shape == DrawList::Shape::Box) ++boxes;
        if (solid.color == wire.gizmoColor && solid.shape == DrawList::Shape::Box) ++edges;
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(edges, 12);
}

// The parts merge into the root's own space, so the combined mesh stands where the parts stood wherever
// the root is; the parts are hidden, and a second combine gives the same mesh rather than twice the parts.
TEST(MeshCombiner, MergesInTheRootsSpaceAndCombinesAgainToTheSame) {
    TestEngine engine;
    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition(Vector3(5.0f, 1.0f, 0.0f));
    root.transform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));
    root.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    root.AddComponent<MeshCollider>().SetSharedMesh(root.GetComponent<MeshFilter>()->sharedMesh());
    GameObject& part = GameObject::Create("Part", root.transform());
    part.transform().SetPosition(Vector3(5.0f, 3.0f, 2.0f));  // world
    part.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    GameObject& hidden = GameObject::Create("Hidden", root.transform());
    hidden.transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    hidden.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    hidden.SetActive(false);
    MeshCombiner& combiner = root.AddComponent<MeshCombiner>();
    combiner.createMeshCollider = true;

    combiner.Combine();
    engine.Step();
    const std::shared_ptr<Mesh> first = root.GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(first->vertexCount(), 12u);
    EXPECT_EQ(first->triangleCount(), 6u);
    EXPECT_FALSE(part.activeSelf());
    EXPECT_TRUE(root.activeSelf());
    ASSERT_NE(root.GetComponent<MeshCollider>(), nullptr);
    EXPECT_EQ(root.GetComponent<MeshCollider>()->sharedMesh(), first);
    // The part's corners, taken back to the world through the root, are where the part put them.
    const Vector3 corner = root.transform().TransformPoint(first->vertices()[4]);
    EXPECT_TRUE(Near(corner, part.transform().TransformPoint(Quad()->vertices()[0])));

    combiner.Combine();
    engine.Step();
    const std::shared_ptr<Mesh> second = root.GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(second->vertices(), first->vertices());
    EXPECT_EQ(second->triangles(), first->triangles());
    EXPECT_EQ(root.GetComponents<MeshCollider>().size(), 1u);

    MeshCombiner& activeOnly = GameObject::Create("Other").AddComponent<MeshCombiner>();
    activeOnly.includeInactiveChildMeshFilters = false;
    GameObject& off = GameObject::Create("Off", activeOnly.transform());
    off.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    off.SetActive(false);
    GameObject& on = GameObject::Create("On", activeOnly.transform());
    on.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    activeOnly.Combine();
    EXPECT_EQ(activeOnly.GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 4u);
    activeOnly.Combine();  // the part it hid still counts
    EXPECT_EQ(activeOnly.GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 4u);
}

// Texts with the heavy font material and no outline are reported, inactive ones too, after "Started".
TEST(ChangeTextMaterial, ReportsTheHeavyFontWithoutOutline) {
    TestEngine engine;
    GameObject& root = GameObject::Create("Canvas");
    const auto text = [&root](const char* name, const char* material) -> GameObject& {
        GameObject& object = GameObject::Create(name, root.transform());
        object.AddComponent<Text>().fontMaterial = material;
        return object;
    };
    text("Counter", "Font ExtraBold SDF");
    text("Title", "Font ExtraBold SDF Underlay");
    text("Body", "Font Regular SDF");
    text("Plain", "");
    text("Hidden", "Other ExtraBold").SetActive(false);
    ChangeTextMaterial& tool = root.AddComponent<ChangeTextMaterial>();
    engine.log().Clear();
    const std::vector<Text*> found = tool.StartChange();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject().name, "Counter");
    EXPECT_EQ(found[1]->gameObject().name, "Hidden");
    std::vector<std::string> lines;
    for (const LogEntry& entry : engine.log().entries()) lines.push_back(entry.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Started", "Me Font ExtraBold SDF", "Me Other ExtraBold"}));
}

// The colliders on layer 6 near the probe are counted; each one it overlaps gets a red ray from its
// position along the way out, as long as the overlap.
TEST(ShowPenetration, CountsNeighboursAndDrawsEachOverlap) {
    TestEngine engine;
    const auto box = [](const char* name, Vector3 position, int layer) -> GameObject& {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(Vector3(1.0f));
        return object;
    };
    GameObject& probe = box("Probe", Vector3(0.0f), 6);
    box("Overlapping", Vector3(0.75f, 0.0f, 0.0f), 6);   // 0.25 deep along x
    box("Near", Vector3(2.0f, 0.0f, 0.0f), 6);           // within the radius, apart
    box("OtherLayer", Vector3(0.0f, 0.5f, 0.0f), 0);     // overlapping, but not on layer 6
    ShowPenetration& show = probe.AddComponent<ShowPenetration>();
    engine.Step();
    engine.log().Clear();
    const DebugDrawList drawn = DebugDrawers::Collect();
    EXPECT_TRUE(engine.log().Contains("3 neighbours"));
    ASSERT_EQ(drawn.items.size(), 1u);
    const DebugDrawList::Item& ray = drawn.items.front();
    EXPECT_EQ(ray.color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Near(ray.from, Vector3(0.75f, 0.0f, 0.0f)));
    EXPECT_NEAR(glm::length(ray.to - ray.from), 0.25f, 1e-3f);
    EXPECT_TRUE(engine.log().Contains("separation 0.2"));
    (void)show;
}
#endif
