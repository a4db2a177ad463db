#include "content/shapes/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/mesh/Mesh.h"

namespace {

struct PartCase {
    const char* name;
    std::function<void(ShapeBuilder&)> add;
    Vector3 inside;  // a point inside the part: every face looks away from it
    Vector3 size;    // of its bounds
};

}  // namespace

// Every part is closed and convex round a point inside it, so each triangle's front (the game's winding)
// and its vertices' normals point away from that point; the normals are unit length and the bounds are
// the size asked for, turned parts included.
TEST(ShapeBuilder, EveryPartFacesOutwardsWithUnitNormalsAndItsSize) {
    const Vector3 at(1.0f, 2.0f, 3.0f);
    const PartCase cases[] = {
        {"box", [&](ShapeBuilder& b) { b.Box(at, Vector3(1.0f, 2.0f, 3.0f)); }, at, {1, 2, 3}},
        {"turned box",
         [&](ShapeBuilder& b) { b.Box(at, Vector3(1.0f, 2.0f, 3.0f), Vector3(0, 90, 0)); },
         at,
         {3, 2, 1}},
        {"cylinder",
         [&](ShapeBuilder& b) { b.Cylinder(at, 0.5f, 2.0f, Vector3(0.0f), 16); },
         at + Vector3(0, 1, 0),
         {1, 2, 1}},
        {"lying cylinder",
         [&](ShapeBuilder& b) { b.Cylinder(at, 0.5f, 2.0f, Vector3(0, 0, -90), 16); },
         at + Vector3(1, 0, 0),
         {2, 1, 1}},
        {"cone",
         [&](ShapeBuilder& b) { b.Cone(at, 0.5f, 0.0f, 1.0f, Vector3(0.0f), 16); },
         at + Vector3(0, 0.3f, 0),
         {1, 1, 1}},
        {"sphere", [&](ShapeBuilder& b) { b.Sphere(at, 0.5f, 8, 16); }, at, {1, 1, 1}},
        {"capsule", [&](ShapeBuilder& b) { b.Capsule(at, 0.25f, 2.0f); }, at, {0.5f, 2, 0.5f}},
        {"tapered box",
         [&](ShapeBuilder& b) { b.TaperedBox(at, Vector2(1, 2), Vector2(0.5f, 1), 1.0f); },
         at + Vector3(0, 0.4f, 0),
         {1, 1, 2}},
        {"roof", [&](ShapeBuilder& b) { b.Roof(at, Vector3(2, 1, 3)); }, at + Vector3(0, 0.3f, 0), {2, 1, 3}},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeBuilder builder;
        c.add(builder);
        const auto mesh = builder.Build(c.name);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        ASSERT_EQ(n.size(), v.size());
        ASSERT_FALSE(t.empty());
        for (const Vector3& normal : n) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
        int inward = 0, againstNormals = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
            const Vector3 front = glm::cross(b - a, d - a);
            if (glm::length(front) < 1e-7f) continue;  // a sliver at a pole
            const Vector3 centre = (a + b + d) / 3.0f;
            inward += glm::dot(front, centre - c.inside) <= 0.0f;
            againstNormals += glm::dot(front, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0.0f;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(againstNormals, 0);
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    }
}

// Painted parts carry their colour in their vertices; a mesh never painted has none (its material's
// colour shows, which game code may change).
TEST(ShapeBuilder, PaintedPartsCarryTheirColoursUnpaintedMeshesNone) {
    const auto plain = ShapeBuilder().Box(Vector3(0.0f), Vector3(1.0f)).Build("Plain");
    EXPECT_TRUE(plain->colors().empty());
    const auto two = ShapeBuilder()
                         .Paint(Color(1, 0, 0, 0.5f))
                         .Box(Vector3(0.0f), Vector3(1.0f))
                         .Paint(Color(0, 0, 1))
                         .Sphere(Vector3(2.0f), 0.5f)
                         .Build("Two");
    ASSERT_EQ(two->colors().size(), two->vertexCount());
    EXPECT_EQ(two->colors().front(), Color(1, 0, 0)) << "opaque: the thing's alpha is its material's";
    EXPECT_EQ(two->colors()[23], Color(1, 0, 0)) << "the box's last vertex";
    EXPECT_EQ(two->colors()[24], Color(0, 0, 1));
    EXPECT_EQ(two->colors().back(), Color(0, 0, 1));
}

// Copies of a thing share one mesh, built once; tiles cover every other cell, and two rects that meet
// continue one pattern.
TEST(ShapeBuilder, SharedMeshesAreBuiltOnceAndTilesAlternate) {
    int builds = 0;
    auto make = [&] {
        ++builds;
        return ShapeBuilder().Box(Vector3(0.0f), Vector3(1.0f));
    };
    const auto first = ShapeBuilder::Shared("ShapeBuilderTestBox", make);
    EXPECT_EQ(ShapeBuilder::Shared("ShapeBuilderTestBox", make), first);
    EXPECT_EQ(builds, 1);

    auto area = [](const Mesh& mesh) {
        float total = 0.0f;
        const auto& v = mesh.vertices();
        const auto& t = mesh.triangles();
        for (std::size_t i = 0; i < t.size(); i += 3)
            total += 0.5f * glm::length(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
        return total;
    };
    // 8 x 4 in 2 x 2 tiles: 8 cells, 4 of them laid.
    EXPECT_NEAR(area(*ShapeBuilder().Tiles({0, 0}, {8, 4}, {2, 2}, 0.0f, false).Build("Checker")), 16.0f,
                1e-3f);
    // Stripes 2 wide across x from -5 to 5: the bands [-4,-2], [0,2] and [4,5] are laid (odd bands).
    EXPECT_NEAR(area(*ShapeBuilder().Tiles({-5, 0}, {5, 1}, {2, 2}, 0.0f, true).Build("Stripes")), 5.0f,
                1e-3f);
    // The same stripes in two rects meeting at x = 1 lay the same bands.
    ShapeBuilder split;
    split.Tiles({-5, 0}, {1, 1}, {2, 2}, 0.0f, true).Tiles({1, 0}, {5, 1}, {2, 2}, 0.0f, true);
    EXPECT_NEAR(area(*split.Build("Split")), 5.0f, 1e-3f);
    // The even cells fill the rest.
    EXPECT_NEAR(area(*ShapeBuilder().Tiles({0, 0}, {8, 4}, {2, 2}, 0.0f, false, false).Build("Even")), 16.0f,
                1e-3f);
    EXPECT_NEAR(area(*ShapeBuilder().Tiles({-5, 0}, {5, 1}, {2, 2}, 0.0f, true, false).Build("Even")), 5.0f,
                1e-3f);
    EXPECT_TRUE(ShapeBuilder().Tiles({0, 0}, {0, 4}, {2, 2}, 0.0f, false).empty())
        << "an empty rect lays nothing";
}
