/*
 * Checks what a Mesh keeps consistent as it is edited, and how MeshFilter shares or copies one.
 * Vertices edited in place count only after MarkModified, which raises the revision and refreshes
 * the bounds, while normals wait for RecalculateNormals. Data that does not fit the vertex count
 * is refused with a logged error and the old data stays.
 */
#include <gtest/gtest.h>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "support/PhysicsScene.h"
#include "support/TestEngine.h"

TEST(Mesh, GridNormalsFaceUpAndBoundsFollowTheVertices) {
    auto mesh = PhysicsScene::MakeGrid(4, 2.0f);
    // Four cells a side need five vertices a side, so 5 x 5.
    ASSERT_EQ(mesh->vertexCount(), 25u);
    ASSERT_EQ(mesh->normals().size(), 25u);
    for (const Vector3& normal : mesh->normals()) EXPECT_EQ(normal, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(mesh->bounds().min(), Vector3(-1.0f, 0.0f, -1.0f));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1.0f, 0.0f, 1.0f));

    const std::uint64_t revision = mesh->revision();
    const std::uint64_t topology = mesh->topologyRevision();
    // Row 2, column 2 of five: 2 x 5 + 2 = 12.
    mesh->EditVertices()[12].y = -0.5f;  // the centre vertex
    mesh->MarkModified();
    EXPECT_GT(mesh->revision(), revision);
    // Only positions moved; the triangles still join the same vertices.
    EXPECT_EQ(mesh->topologyRevision(), topology);
    EXPECT_EQ(mesh->bounds().min().y, -0.5f);
    mesh->RecalculateNormals();
    const Vector3 slope = mesh->normals()[11];  // left of the centre: tilts towards +x, into the hole
    EXPECT_GT(slope.x, 0.1f);
    EXPECT_GT(slope.y, 0.5f);
    EXPECT_NEAR(Math::Magnitude(slope), 1.0f, 1e-5f);
}

TEST(Mesh, RefusesTrianglesAndVertexCountsThatDoNotFit) {
    LogCapture log;
    Mesh mesh("Broken");
    mesh.SetVertices(std::vector<Vector3>(3, Vector3(0.0f)));
    // Two indices do not make a triangle, and in the next call index 3 is past the last of three
    // vertices.
    mesh.SetTriangles({0, 1});
    mesh.SetTriangles({0, 1, 3});
    EXPECT_EQ(mesh.triangleCount(), 0u);
    mesh.SetTriangles({0, 1, 2});
    // Refused because the triangle just set still uses index 2.
    mesh.SetVertices(std::vector<Vector3>(2, Vector3(0.0f)));
    EXPECT_EQ(mesh.vertexCount(), 3u);
    mesh.SetNormals(std::vector<Vector3>(2, Vector3(0.0f)));
    EXPECT_TRUE(mesh.normals().empty());
    mesh.SetColors(std::vector<Color>(4, Color(1, 0, 0)));
    EXPECT_TRUE(mesh.colors().empty());
    // One error for each refused call: two triangle lists, then vertices, normals and colours.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 5);
    EXPECT_EQ(log.CountContaining("'Broken'"), 5);
}

// Vertex colours follow the vertices as normals do: a copy keeps them, a new count drops them, and
// setting them tells users that the mesh changed.
TEST(Mesh, ColoursStayWithTheirVertices) {
    Mesh mesh("Painted");
    mesh.SetVertices(std::vector<Vector3>(3, Vector3(0.0f)));
    mesh.SetTriangles({0, 1, 2});
    const std::uint64_t before = mesh.revision();
    mesh.SetColors({Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
    EXPECT_GT(mesh.revision(), before);
    EXPECT_EQ(Mesh(mesh).colors(), mesh.colors());
    mesh.SetVertices(std::vector<Vector3>(3, Vector3(1.0f)));
    EXPECT_EQ(mesh.colors().size(), 3u) << "moved in place, same count";
    mesh.SetVertices(std::vector<Vector3>(4, Vector3(1.0f)));
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(MeshFilter, MeshGivesTheObjectItsOwnCopyOnce) {
    TestEngine engine;
    auto shared = PhysicsScene::MakeGrid(2, 1.0f);
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& filterA = a.AddComponent<MeshFilter>();
    auto& filterB = b.AddComponent<MeshFilter>();
    filterA.SetSharedMesh(shared);
    filterB.SetSharedMesh(shared);

    const std::shared_ptr<Mesh> own = filterA.mesh();
    EXPECT_NE(own, shared);
    // The first call made the copy and put it in the filter; later calls must return that one, or
    // edits would be lost.
    EXPECT_EQ(filterA.mesh(), own);
    EXPECT_EQ(filterA.sharedMesh(), own);
    EXPECT_EQ(own->name, "Grid Instance");
    own->EditVertices()[0].y = 3.0f;
    own->MarkModified();
    EXPECT_EQ(shared->vertices()[0].y, 0.0f);
    // The other filter still holds the shared mesh, untouched by the edit.
    EXPECT_EQ(filterB.sharedMesh(), shared);

    filterA.SetSharedMesh(shared);
    EXPECT_NE(filterA.mesh(), own);  // a new copy after a new mesh
}
