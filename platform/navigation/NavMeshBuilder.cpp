/*
 * Turns triangle geometry into Detour tiles in two phases. Start checks the settings, sorts the
 * triangles into a bucket per tile, compares the buckets with the optional cache and schedules the
 * tile builds. Finish waits for them, fills unchanged tiles from the cache, refreshes it and moves
 * the tile data into the result. Workers share the job object but write separate slots of its
 * results, so they need no lock. A cache passed to Start must stay alive and unchanged until
 * Finish has run.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/jobs/JobSystem.h"
#include "platform/log/Log.h"

// The tiles own raw buffers from Detour's allocator, so they go back through dtFree, which ignores
// the null of an empty tile.
NavMeshTiles::~NavMeshTiles() {
    for (Tile& tile : tiles) dtFree(tile.data);
}

NavMeshTiles::NavMeshTiles(NavMeshTiles&& other) noexcept {
    *this = std::move(other);
}

NavMeshTiles& NavMeshTiles::operator=(NavMeshTiles&& other) noexcept {
    if (this == &other) return *this;
    for (Tile& tile : tiles) dtFree(tile.data);
    tiles = std::move(other.tiles);
    // A moved-from container is merely valid, not surely empty. Clearing it keeps the source's
    // destructor from freeing the same buffers again.
    other.tiles.clear();
    origin = other.origin;
    tileWidth = other.tileWidth;
    tilesX = other.tilesX;
    tilesZ = other.tilesZ;
    polygonCount = other.polygonCount;
    ok = other.ok;
    return *this;
}

namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxTiles = 1 << 12;  // keeps 10 bits of salt with up to 1024 polygons a tile

// Recast objects have to go back through their own free functions. These deleters let unique_ptr
// do that on each early return of BuildTile.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Null data with failed false is a valid outcome: the tile has nothing to walk on. The data
// pointer is owning until Finish or the job's deleter takes it over.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    bool failed = false;
};

// One tile, as Recast's tiled pipeline does it: rasterize what overlaps the tile and its border,
// filter, erode by the agent's radius, partition into regions and trace the polygons.
TileResult BuildTile(const NavMeshBuildInput& input, const std::vector<int>& triangles, const rcConfig& base,
                     int tileX, int tileZ, float tileWidth) {
    TileResult result;
    if (triangles.empty()) return result;
    const NavMeshBuildSettings& s = input.settings;
    rcContext context(false);
    rcConfig cfg = base;
    const Vector3 min = input.volume.min();
    const Vector3 max = input.volume.max();
    // The box is the tile widened by the border, so that neighbouring geometry shapes the tile's
    // edge. With a tileWidth of 10, a cell size of 0.25, a border of 5 cells and a volume starting
    // at x 0, tile 1 covers 8.75 to 21.25.
    cfg.bmin[0] = min.x + tileX * tileWidth - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = min.y;
    cfg.bmin[2] = min.z + tileZ * tileWidth - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = min.x + (tileX + 1) * tileWidth + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = max.y;
    cfg.bmax[2] = min.z + (tileZ + 1) * tileWidth + cfg.borderSize * cfg.cs;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        result.failed = true;
        return result;
    }
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // rcMarkWalkableTriangles sets just the triangles within the slope limit, so the rest must
    // start as unwalkable. Steep triangles are still rasterized and act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, input.vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb)) {
        result.failed = true;
        return result;
    }
    // This filter comes first because it can turn a low obstacle walkable; the ledge and headroom
    // filters must be able to rule such a span out again.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        result.failed = true;
        return result;
    }
    // The compact form holds what the later steps need, so the larger heightfield's memory is
    // released early.
    solid.reset();
    // The order matters: the distance field is measured on the eroded area, and the regions are
    // grown from the distance field.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        result.failed = true;
        return result;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        result.failed = true;
        return result;
    }
    // No contours means no walkable ground, which is an empty tile and not a failure.
    if (contours->nconts == 0) return result;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!polys || !detail || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail)) {
        result.failed = true;
        return result;
    }
    if (polys->npolys == 0) return result;
    // Detour refers to a tile's vertices by 16-bit index and refuses a count of 65535 or more.
    if (polys->nverts >= 0xffff) {
        result.failed = true;
        return result;
    }
    // Recast leaves the flags for the caller to fill. Detour's default query filter skips a
    // polygon whose flags are 0, so without this step no polygon would be found.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, hence the settings and not the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tileX;
    // Detour's second tile axis is named y but runs along world z.
    params.tileY = tileZ;
    params.tileLayer = 0;
    // Building the contours has already taken the border off these bounds, so they are the tile's
    // own, unlike cfg.bmin and cfg.bmax.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &result.data, &result.size)) {
        result.failed = true;
        return result;
    }
    result.polygons = polys->npolys;
    return result;
}

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

// Workers hold a raw pointer to this object, so it has to stay at one address until they are done.
// They read input, cfg, buckets, reuse and the grid in out, and write results.
struct NavMeshBuildJob {
    NavMeshBuildInput input;
    NavMeshTileCache* cache = nullptr;
    NavMeshTiles out;
    rcConfig cfg{};
    // Per tile, three vertex indices for each triangle that touches it.
    std::vector<std::vector<int>> buckets;
    // The same triangles written out as coordinates, filled only when there is a cache.
    std::vector<std::vector<float>> keys;
    std::vector<char> reuse;
    std::vector<TileResult> results;
    bool refused = false;
    JobHandle tiles;  // last, so it waits before the arrays above go
};

void NavMeshBuildJobDeleter::operator()(NavMeshBuildJob* job) const {
    if (!job) return;
    try {
        // The workers still point into the job, so they must end before anything is freed. An
        // exception is caught here because letting it out would skip the frees and the delete
        // below.
        job->tiles.Complete();
    } catch (const std::exception& e) {
        Log::Error(std::string("Navigation: a build nobody finished failed: ") + e.what());
    }
    // After a completed Finish these pointers are null, so this frees the tiles of a build that
    // was dropped.
    for (TileResult& result : job->results) dtFree(result.data);
    delete job;
}

NavMeshTiles NavMeshBuilder::Build(const NavMeshBuildInput& input, NavMeshTileCache* cache) {
    NavMeshBuildHandle job = Start(input, cache);
    return Finish(*job);
}

NavMeshBuildHandle NavMeshBuilder::Start(NavMeshBuildInput given, NavMeshTileCache* cache) {
    NavMeshBuildHandle job(new NavMeshBuildJob());
    job->input = std::move(given);
    job->cache = cache;
    // From here on the job's own input is read: given has been moved from, and the workers may
    // outlast this call.
    const NavMeshBuildInput& input = job->input;
    NavMeshTiles& out = job->out;
    const NavMeshBuildSettings& s = input.settings;
    const Vector3 size = input.volume.size();
    // Written as !(x > 0) because that also catches NaN, which x <= 0 would let pass. One test of
    // the sum covers all three sizes, since an infinite or NaN part makes the sum non-finite.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || s.tileSize < 8 || !(size.x > 0.0f) ||
        !(size.y > 0.0f) || !(size.z > 0.0f) || !Finite(size.x + size.y + size.z)) {
        Log::Error("Navigation: build refused: the volume and cell sizes must be positive and finite");
        job->refused = true;
        return job;
    }
    out.tileWidth = s.cellSize * static_cast<float>(s.tileSize);
    out.origin = input.volume.min();
    // Rounded up so the grid covers the whole volume: 25 across with a tileWidth of 10 gives 3
    // tiles, the last reaching past the volume to 30.
    out.tilesX = std::max(1, static_cast<int>(std::ceil(size.x / out.tileWidth)));
    out.tilesZ = std::max(1, static_cast<int>(std::ceil(size.z / out.tileWidth)));
    if (static_cast<long long>(out.tilesX) * out.tilesZ > kMaxTiles) {
        Log::Error("Navigation: build refused: " + std::to_string(out.tilesX * out.tilesZ) +
                   " tiles is more than " + std::to_string(kMaxTiles) +
                   "; use a larger cellSize or tileSize");
        job->refused = true;
        return job;
    }

    rcConfig& cfg = job->cfg;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent: height and radius up, climb down. With a cell height of
    // 0.2, a height of 1.5 becomes 8 cells and a climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Converts world area to cells: an area of 2 with a cell size of 0.5 gives 8 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    // Six is the most vertices Detour stores per polygon; dtCreateNavMeshData fails on more.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // Erosion works inwards from the edge of the rasterized area, so the border has to be wider
    // than the radius to keep that effect out of the tile itself. A radius of 2 cells and a
    // tileSize of 40 give a border of 5 and a grid of 50 by 50.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    // Each triangle goes to every tile its box (widened by the border) touches.
    const std::size_t tileCount = static_cast<std::size_t>(out.tilesX * out.tilesZ);
    std::vector<std::vector<int>>& buckets = job->buckets;
    buckets.resize(tileCount);
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    const float* v = input.vertices.data();
    const float minY = input.volume.min().y, maxY = input.volume.max().y;
    for (std::size_t t = 0; t + 2 < input.triangles.size(); t += 3) {
        const int* tri = &input.triangles[t];
        float lo[3], hi[3];
        rcVcopy(lo, &v[tri[0] * 3]);
        rcVcopy(hi, &v[tri[0] * 3]);
        for (int k = 1; k < 3; ++k) {
            rcVmin(lo, &v[tri[k] * 3]);
            rcVmax(hi, &v[tri[k] * 3]);
        }
        // Only height needs a test here. A triangle beside the grid ends up with x0 > x1 or z0 >
        // z1 after the clamping, so the loops put it in no bucket.
        if (hi[1] < minY || lo[1] > maxY) continue;
        // With an origin of 0, a tileWidth of 10 and a border of 1.25, a triangle from x 11 to 12
        // goes to tile 1 and also to tile 0, because 11 - 1.25 is 9.75. floor matters left of the
        // grid, where a plain cast would turn -0.5 into 0.
        const int x0 =
            std::max(0, static_cast<int>(std::floor((lo[0] - border - out.origin.x) / out.tileWidth)));
        const int x1 = std::min(
            out.tilesX - 1, static_cast<int>(std::floor((hi[0] + border - out.origin.x) / out.tileWidth)));
        const int z0 =
            std::max(0, static_cast<int>(std::floor((lo[2] - border - out.origin.z) / out.tileWidth)));
        const int z1 = std::min(
            out.tilesZ - 1, static_cast<int>(std::floor((hi[2] + border - out.origin.z) / out.tileWidth)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                std::vector<int>& bucket = buckets[static_cast<std::size_t>(z * out.tilesX + x)];
                bucket.insert(bucket.end(), tri, tri + 3);
            }
        }
    }

    // A tile is the same as last time when its triangles are, coordinate for coordinate.
    std::vector<std::vector<float>>& keys = job->keys;
    std::vector<char>& reuse = job->reuse;
    keys.resize(tileCount);
    reuse.assign(tileCount, 0);
    // Another volume or other settings would give a different tile from the same triangles, so
    // either one rules out all reuse. The size check also keeps cache->tiles[i] in range below.
    const bool sameGrid = cache && cache->tiles.size() == tileCount && cache->settings == input.settings &&
                          cache->volume.min() == input.volume.min() && cache->volume.max() == input.volume.max();
    if (cache) {
        for (std::size_t i = 0; i < tileCount; ++i) {
            std::vector<float>& key = keys[i];
            key.reserve(buckets[i].size() * 3);
            // Comparing coordinates lets a tile match even when its vertices were renumbered. The
            // order of the triangles still counts.
            for (int index : buckets[i]) key.insert(key.end(), &v[index * 3], &v[index * 3] + 3);
            reuse[i] = sameGrid && cache->tiles[i].triangles == key;
        }
    }

    // Sized before scheduling, so that no worker's slot moves while others write theirs.
    job->results.resize(tileCount);
    NavMeshBuildJob* raw = job.get();
    job->tiles = JobSystem::Schedule(
        tileCount,
        [raw](std::size_t i) {
            if (raw->reuse[i]) return;
            // Reverses the z * tilesX + x used for the buckets: with 3 tiles across, index 5 is x
            // 2, z 1.
            const int x = static_cast<int>(i) % raw->out.tilesX;
            const int z = static_cast<int>(i) / raw->out.tilesX;
            raw->results[i] = BuildTile(raw->input, raw->buckets[i], raw->cfg, x, z, raw->out.tileWidth);
        },
        1);
    return job;
}

NavMeshTiles NavMeshBuilder::Finish(NavMeshBuildJob& job) {
    // Nothing in the job may be touched before this, as workers read job.out and write results.
    // The output is then moved away, so a job can be finished only once.
    job.tiles.Complete();
    NavMeshTiles out = std::move(job.out);
    if (job.refused) return out;
    NavMeshTileCache* cache = job.cache;
    std::vector<TileResult>& results = job.results;
    const std::size_t tileCount = results.size();
    if (cache) {
        cache->reusedTiles = 0;
        std::vector<NavMeshTileCache::Entry> kept(tileCount);
        for (std::size_t i = 0; i < tileCount; ++i) {
            NavMeshTileCache::Entry& entry = kept[i];
            if (job.reuse[i]) {
                // Moving entries out leaves the old list hollow, which is why kept replaces it as
                // a whole after the loop.
                entry = std::move(cache->tiles[i]);
                TileResult& result = results[i];
                result.size = static_cast<int>(entry.data.size());
                result.polygons = entry.polygons;
                result.failed = entry.failed;
                if (result.size > 0) {
                    // The cache keeps its own bytes and the tile needs a buffer it can release
                    // with dtFree, so the data is copied into Detour memory.
                    result.data = static_cast<unsigned char*>(dtAlloc(entry.data.size(), DT_ALLOC_PERM));
                    if (!result.data) throw std::bad_alloc();
                    std::copy(entry.data.begin(), entry.data.end(), result.data);
                }
                ++cache->reusedTiles;
                continue;
            }
            entry.triangles = std::move(job.keys[i]);
            entry.data.assign(results[i].data, results[i].data + results[i].size);
            entry.polygons = results[i].polygons;
            entry.failed = results[i].failed;
        }
        cache->tiles = std::move(kept);
        cache->volume = job.input.volume;
        cache->settings = job.input.settings;
    }

    bool failed = false;
    out.tiles.resize(tileCount);
    for (std::size_t i = 0; i < tileCount; ++i) {
        NavMeshTiles::Tile& tile = out.tiles[i];
        tile.x = static_cast<int>(i) % out.tilesX;
        tile.z = static_cast<int>(i) / out.tilesX;
        // Ownership passes to the tile; the null left behind keeps the job's deleter from freeing
        // the buffer as well.
        tile.data = std::exchange(results[i].data, nullptr);
        tile.size = results[i].size;
        out.polygonCount += results[i].polygons;
        failed = failed || results[i].failed;
    }
    if (failed) {
        Log::Error(
            "Navigation: a tile failed to build (out of memory or too many vertices); its area is missing");
    }
    // A failed tile does not fail the build: ok says that the build ran, not that each tile is
    // present.
    out.ok = true;
    return out;
}
