#include <gtest/gtest.h>

#include <cstring>

#include "platform/navigation/NavMeshBuilder.h"

namespace {

// A 48 x 48 m floor (three by three tiles of 16 m) with a block standing on it.
NavMeshBuildInput Floor(Vector3 block) {
    NavMeshBuildInput input;
    input.volume = Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(48.0f, 6.0f, 48.0f));
    auto add = [&](Vector3 p) {
        input.vertices.insert(input.vertices.end(), {p.x, p.y, p.z});
        return static_cast<int>(input.vertices.size() / 3) - 1;
    };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const int i = add(a), j = add(b), k = add(c), l = add(d);
        input.triangles.insert(input.triangles.end(), {i, j, k, i, k, l});
    };
    quad({-24, 0, -24}, {-24, 0, 24}, {24, 0, 24}, {24, 0, -24});
    const float h = 1.5f;
    const Vector3 lo = block - Vector3(1.5f, 0.0f, 1.5f), hi = block + Vector3(1.5f, h, 1.5f);
    quad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z});
    quad({lo.x, 0, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, 0, lo.z});
    quad({hi.x, 0, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, 0, hi.z});
    return input;
}

bool SameTiles(const NavMeshTiles& a, const NavMeshTiles& b) {
    if (a.tiles.size() != b.tiles.size() || a.polygonCount != b.polygonCount) return false;
    for (std::size_t i = 0; i < a.tiles.size(); ++i) {
        const NavMeshTiles::Tile& x = a.tiles[i];
        const NavMeshTiles::Tile& y = b.tiles[i];
        if (x.size != y.size || (x.size > 0 && std::memcmp(x.data, y.data, static_cast<std::size_t>(x.size)) != 0))
            return false;
    }
    return true;
}

}  // namespace

// The cache keeps the tiles whose triangles did not change and rebuilds the others; what comes out is
// byte for byte a build from scratch.
TEST(NavMeshTileCache, RebuildsOnlyTheTilesWhoseTrianglesChanged) {
    NavMeshTileCache cache;
    const NavMeshTiles first = NavMeshBuilder::Build(Floor(Vector3(-16.0f, 0.0f, -16.0f)), &cache);
    ASSERT_TRUE(first.ok);
    ASSERT_EQ(first.tiles.size(), 9u);
    EXPECT_EQ(cache.reusedTiles, 0);

    const NavMeshTiles same = NavMeshBuilder::Build(Floor(Vector3(-16.0f, 0.0f, -16.0f)), &cache);
    EXPECT_EQ(cache.reusedTiles, 9);
    EXPECT_TRUE(SameTiles(same, first));

    // The block moves from one corner tile to the opposite one: those two, and the tiles the floor's
    // triangles share with them, are built again; the middle row and column away from both are kept.
    const NavMeshBuildInput moved = Floor(Vector3(16.0f, 0.0f, 16.0f));
    const NavMeshTiles cached = NavMeshBuilder::Build(moved, &cache);
    EXPECT_GT(cache.reusedTiles, 0);
    EXPECT_LT(cache.reusedTiles, 9);
    EXPECT_TRUE(SameTiles(cached, NavMeshBuilder::Build(moved)));

    // Other settings are another mesh altogether.
    NavMeshBuildInput finer = moved;
    finer.settings.cellSize = 0.2f;
    NavMeshBuilder::Build(finer, &cache);
    EXPECT_EQ(cache.reusedTiles, 0);
}
