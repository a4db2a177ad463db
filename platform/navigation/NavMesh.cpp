/*
 * Forwards position and path queries to the current NavigationWorld and fails them when there is
 * none. The output is reset first, so a failed query leaves nothing from an earlier one.
 */
#include "platform/navigation/NavMesh.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationWorld.h"

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    const NavigationWorld* world = NavigationWorld::Find();
    // A negative distance counts by its size: -2 searches a half extent of 2.
    if (!world || !std::isfinite(maxDistance)) return false;
    return world->SamplePosition(source, Vector3(std::fabs(maxDistance)), hit);
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    path = NavMeshPath{};
    const NavigationWorld* world = NavigationWorld::Find();
    return world && world->CalculatePath(from, to, path);
}
