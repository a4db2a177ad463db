#pragma once
// The Recast side of a navigation build, on plain arrays: world-space triangles in, Detour tiles out.
// No engine objects here, so the tiles are built as parallel jobs. NavMeshSurface collects the input.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"

// What the mesh is built for and how finely (metres and degrees).
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;    // walkable area keeps this far from walls
    float agentHeight = 2.0f;    // least free height above the floor
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float agentClimb = 0.4f;     // highest step walked up
    float cellSize = 0.25f;      // horizontal voxel; at most agentRadius / 2 keeps openings true
    float cellHeight = 0.1f;     // vertical voxel; at most agentClimb / 2
    int tileSize = 64;           // cells per tile side; tiles are built in parallel
    float minRegionArea = 4.0f;  // square metres; smaller islands are dropped

    bool operator==(const NavMeshBuildSettings&) const = default;
};

// World-space triangles, clockwise seen from their walkable (upper) side like Mesh.
struct NavMeshBuildInput {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three indices per triangle
    Bounds volume;                // only geometry in here counts
    NavMeshBuildSettings settings;
};

// Built tiles, ready for the Detour mesh. Owns the tile blobs until NavigationWorld takes them.
struct NavMeshTiles {
    NavMeshTiles() = default;
    ~NavMeshTiles();
    NavMeshTiles(const NavMeshTiles&) = delete;
    NavMeshTiles& operator=(const NavMeshTiles&) = delete;
    NavMeshTiles(NavMeshTiles&& other) noexcept;
    NavMeshTiles& operator=(NavMeshTiles&& other) noexcept;

    struct Tile {
        int x = 0;
        int z = 0;
        unsigned char* data = nullptr;  // Detour allocation; null for a tile without polygons
        int size = 0;
    };
    std::vector<Tile> tiles;  // row by row
    Vector3 origin{0.0f};
    float tileWidth = 0.0f;
    int tilesX = 0;
    int tilesZ = 0;
    int polygonCount = 0;
    bool ok = false;  // false: the build failed (logged), tiles is empty
};

// The tiles of a surface's last build with the triangles each was built from, so that the next build
// rebuilds only the tiles whose triangles changed (a new level beside the town keeps the town's tiles).
struct NavMeshTileCache {
    struct Entry {
        std::vector<float> triangles;  // the tile's input: nine coordinates per triangle, in order
        std::vector<unsigned char> data;
        int polygons = 0;
        bool failed = false;
    };
    std::vector<Entry> tiles;  // row by row, as NavMeshTiles
    Bounds volume;
    NavMeshBuildSettings settings;
    int reusedTiles = 0;  // in the last build
};

// A build whose tiles run as jobs while the main thread goes on; Finish waits for them. The input and the
// cache must stay as they are until then (the job holds its own copy of the input).
struct NavMeshBuildJob;
struct NavMeshBuildJobDeleter {
    void operator()(NavMeshBuildJob* job) const;  // waits for the tiles first
};
using NavMeshBuildHandle = std::unique_ptr<NavMeshBuildJob, NavMeshBuildJobDeleter>;

namespace NavMeshBuilder {
// Builds every tile of the volume; the same input gives the same tiles with any number of threads. With
// a cache, a tile whose triangles are the ones it was last built from is copied from there, byte for
// byte what a build would give; the cache then holds this build.
NavMeshTiles Build(const NavMeshBuildInput& input, NavMeshTileCache* cache = nullptr);
// The same in two steps: Start sorts the triangles into tiles and schedules the tiles; Finish waits and
// gives what Build would have given.
NavMeshBuildHandle Start(NavMeshBuildInput input, NavMeshTileCache* cache = nullptr);
NavMeshTiles Finish(NavMeshBuildJob& job);
}  // namespace NavMeshBuilder
