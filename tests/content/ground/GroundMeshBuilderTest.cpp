/*
 * Checks built ground meshes against counts and positions worked out from their settings. The top
 * grid's vertices come first, so its count is also the index where walls and floor begin.
 */
#include "content/ground/GroundMeshBuilder.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

TEST(GroundMeshBuilder, TopGridThenWallsAndFloorFacingOut) {
    GroundMeshSettings settings;
    settings.cellsX = 4;
    settings.cellsZ = 3;
    settings.halfExtentX = 2.0f;
    settings.halfExtentZ = 1.5f;
    settings.depth = 1.0f;
    const auto mesh = GroundMeshBuilder::Build(settings);
    const int top = GroundMeshBuilder::TopVertexCount(settings);
    ASSERT_EQ(top, 5 * 4);
    // Four walls and a floor have four vertices and two triangles each: 20 and 10 beyond the grid.
    ASSERT_EQ(mesh->vertexCount(), static_cast<std::size_t>(top + 20));
    EXPECT_EQ(mesh->triangleCount(), static_cast<std::size_t>(4 * 3 * 2 + 10));
    EXPECT_TRUE(mesh->isDynamic());

    // Row by row from -x/-z; the far corner sits exactly on the extents.
    EXPECT_EQ(mesh->vertices()[0], Vector3(-2.0f, 0.0f, -1.5f));
    EXPECT_EQ(mesh->vertices()[1], Vector3(-1.0f, 0.0f, -1.5f));
    // Four cells make five vertices a row, so index 5 starts the second row, 3.0 / 3 further along
    // z.
    EXPECT_EQ(mesh->vertices()[5], Vector3(-2.0f, 0.0f, -0.5f));
    EXPECT_EQ(mesh->vertices()[static_cast<std::size_t>(top - 1)], Vector3(2.0f, 0.0f, 1.5f));
    for (int i = 0; i < top; ++i) EXPECT_NEAR(mesh->normals()[static_cast<std::size_t>(i)].y, 1.0f, 1e-6f);

    // Every wall and floor normal points away from the box's centre.
    const Vector3 centre(0.0f, -0.5f, 0.0f);
    for (std::size_t i = static_cast<std::size_t>(top); i < mesh->vertexCount(); ++i) {
        EXPECT_GT(glm::dot(mesh->normals()[i], mesh->vertices()[i] - centre), 0.0f) << "vertex " << i;
    }
}

TEST(GroundMeshBuilder, FlatGridAndBadSettings) {
    TestEngine engine;
    GroundMeshSettings flat;
    flat.depth = 0.0f;
    // Zero depth leaves out the 20 wall and floor vertices.
    EXPECT_EQ(GroundMeshBuilder::Build(flat)->vertexCount(), 10000u);

    GroundMeshSettings bad;
    bad.cellsX = 0;
    bad.halfExtentZ = -1.0f;
    const auto mesh = GroundMeshBuilder::Build(bad);
    // Zero cellsX becomes one cell, hence two columns by the default 100 rows.
    EXPECT_EQ(mesh->vertexCount(), static_cast<std::size_t>(2 * 100 + 20));
    EXPECT_TRUE(engine.log().Contains("clamped"));
}
