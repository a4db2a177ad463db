#include "game/gameplay/ground/BurstDiggableGround.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/framework/util/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/MeshCollider.h"

namespace {

// Lower bound first, then upper, as the main ground does.
float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

constexpr float sameSpotDistanceSquared = 3.0f;
constexpr std::size_t settleBatch = 256;

}  // namespace

void UpdateSelectedVerticesJob::Execute(std::size_t i) const {
    BurstVertex& v = vertices[i];
    if (v.dig) {
        // A duration of 0 or less lands the vertex at once rather than dividing by it.
        const float t = opDuration > 0.0f ? time / opDuration : 1.0f;
        v.currentPosition += (v.digPosition - v.currentPosition) * t;
        if (time >= opDuration) v.dig = 0;
    }
    deformedVertices[static_cast<std::size_t>(v.index)] = v.currentPosition;
}

void BurstDiggableGround::Start() {
    meshCollider = gameObject().GetComponent<MeshCollider>();
    if (MeshFilter* filter = gameObject().GetComponent<MeshFilter>()) mesh = filter->mesh();
    if (!mesh) {
        Log::Error("BurstDiggableGround '" + gameObject().name +
                   "' has no mesh to dig; add a MeshFilter with one");
        return;
    }
    mesh->MarkDynamic();
    const std::vector<Vector3>& positions = mesh->vertices();
    vertexCount = positions.size();
    vertices.clear();
    vertices.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) vertices.emplace_back(positions[i], static_cast<int>(i));
    burstVertices = std::make_unique<BurstVertex[]>(vertexCount);
    deformedVertices = std::make_unique<Vector3[]>(vertexCount);
    std::copy(vertices.begin(), vertices.end(), burstVertices.get());
    std::copy(positions.begin(), positions.end(), deformedVertices.get());
}

bool BurstDiggableGround::Dig(Vector3 position, int, float, int, bool) {
    if (isDigOperationActive || !mesh) return false;
    const Vector3 p = transform().InverseTransformPoint(position);
    const float radius = ChooseRadius(p);
    const float radiusSquared = radius * radius;
    for (BurstVertex& v : vertices) {
        const Vector3 d = v.currentPosition - p;
        const float d2 = glm::dot(d, d);
        if (d2 > radiusSquared) continue;
        const float c = digCurve ? digCurve(d2 / radius) : 0.0f;
        const float s = Clamp((1.0f - c) * digStrength, minDigStrength, digStrength);
        const Vector3 cur = v.currentPosition;
        v.digPosition = Vector3(cur.x, Clamp(cur.y - s, -maxDigDepth, v.originalPosition.y), cur.z);
        v.dig = 1;
    }
    WaitForJob();
    std::copy(vertices.begin(), vertices.end(), burstVertices.get());
    isDigOperationActive = true;
    return true;
}

// A repeated dig near the last one widens with the height between them. Heights are the ground's own,
// so a ground placed at any height digs the same.
float BurstDiggableGround::ChooseRadius(Vector3 p) {
    const Vector3 last = lastDigPosition;
    const float dx = p.x - last.x, dz = p.z - last.z;
    if (dx * dx + dz * dz <= sameSpotDistanceSquared) {
        const float m =
            Utility::MapValue(-std::fabs(last.y - p.y), -maxDigDepth, 0.0f, minDigRadius, maxDigRadius);
        return Clamp(maxDigRadius - m, minDigRadius, maxDigRadius) * 0.5f;
    }
    lastDigPosition = p;
    return minDigRadius;
}

void BurstDiggableGround::Update() {
    if (isDigOperationActive) ScheduleSettle(Time::deltaTime());
}

void BurstDiggableGround::LateUpdate() {
    if (isDigOperationActive) CompleteSettle();
}

void BurstDiggableGround::ScheduleSettle(float deltaTime) {
    if (!isDigOperationActive) return;
    WaitForJob();  // after the previous job
    UpdateSelectedVerticesJob job{burstVertices.get(), deformedVertices.get(), digTimer, digOperationDuration};
    settleJob = JobSystem::ScheduleBatches(vertexCount, settleBatch, [job](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) job.Execute(i);
    });
    digTimer += deltaTime;
}

void BurstDiggableGround::CompleteSettle() {
    if (!isDigOperationActive || digTimer <= 0.0f) return;
    WaitForJob();
    std::copy(burstVertices.get(), burstVertices.get() + vertexCount, vertices.begin());
    mesh->SetVertices(std::span<const Vector3>(deformedVertices.get(), vertexCount));
    mesh->RecalculateNormals();
    if (meshCollider) meshCollider->SetSharedMesh(mesh);
    if (digTimer >= digOperationDuration) {
        isDigOperationActive = false;
        digTimer = 0.0f;
    }
}

void BurstDiggableGround::WaitForJob() {
    try {
        settleJob.Complete();
    } catch (const std::exception& e) {
        Log::Error("BurstDiggableGround '" + gameObject().name + "': the settle job failed: " + e.what());
    }
}

void BurstDiggableGround::OnDestroy() {
    WaitForJob();
    burstVertices.reset();
    deformedVertices.reset();
    vertexCount = 0;
}
