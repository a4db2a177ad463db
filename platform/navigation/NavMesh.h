#pragma once
#include <vector>

#include "platform/math/Math.h"

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the target
    PathPartial = 1,   // ends at the reachable point closest to the target
    PathInvalid = 2,   // no path (no mesh, or start or target not near it)
};

struct NavMeshHit {
    Vector3 position{0.0f};  // the point on the mesh
    float distance = 0.0f;   // from the point asked about
    bool hit = false;
};

// A planned route: corners from start to end along the mesh.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    float Length() const;  // along the corners
};

// Queries on the current Engine's navigation mesh (the one the surface built last). Without a mesh
// every query fails quietly.
namespace NavMesh {
// The mesh point nearest to source within maxDistance (a box of that half size around it).
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
// Plans from the mesh point near from to the one near to (as an agent's SetDestination projects them);
// false when no path starts, true for complete and partial paths.
bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
}  // namespace NavMesh
