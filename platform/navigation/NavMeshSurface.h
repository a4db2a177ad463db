#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavMeshBuilder.h"

// Builds the navigation mesh agents walk on from the solid colliders in its volume: every collider that
// is enabled, on an active object, not marked for destruction, not a trigger and on a layer in
// layerMask. Mesh colliders give their mesh's current vertices (dug ground included); boxes, spheres
// and capsules are triangulated. The town and the level inside one volume make one connected mesh.
// One mesh per Engine: the surface that built last owns it; disabling that surface removes it.
class NavMeshSurface final : public Behaviour {
public:
    NavMeshSurface() = default;

    Vector3 center{0.0f};           // volume centre, offset from the object's world position
    Vector3 size{10.0f};            // volume size along the world axes (rotation and scale ignored)
    int layerMask = ~0;             // layers whose colliders count
    NavMeshBuildSettings settings;  // agent size and voxel sizes

    // Builds now, synchronously, and hands the mesh to the agents (they re-bind and re-plan). Refused
    // (logged) while the surface is disabled or inactive. False when refused or the build failed.
    bool BuildNavMesh();
    // Builds once at the end of this frame, however many requests come before it.
    void RequestBuild();
    // Takes the scene as it stands now and builds from it on the job threads; the agents get the new mesh
    // at the end of the frame `frames` frames from now (0: this one), a fixed frame whatever the number of
    // threads, until when they keep the old one. A later call, BuildNavMesh or disabling the surface
    // drops a build still waiting.
    void BuildNavMeshLater(int frames);
    bool laterBuildPending() const { return laterBuild != nullptr; }

    Bounds volume() const;  // in world space
    int polygonCount() const { return polygons; }

protected:
    void OnEnable() override;   // rebuilds at the end of the frame when it had built before
    void OnDisable() override;  // its mesh goes

private:
    friend class NavigationWorld;
    NavMeshBuildInput GatherInput() const;
    bool UseTiles(NavMeshTiles tiles);
    void FinishLaterBuild();  // at its frame's end, from NavigationWorld
    void DropLaterBuild();

    NavMeshBuildHandle laterBuild;
    int laterBuildFrame = 0;
    int polygons = 0;
    bool built = false;
    NavMeshTileCache tileCache;  // the last build's tiles, kept where the next build's input is the same
};
