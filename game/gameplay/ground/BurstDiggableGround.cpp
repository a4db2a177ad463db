/*
 * Digs into a mesh by lowering its vertices over several frames. Dig picks the vertices and their
 * targets, Update schedules a batched job that moves them, and LateUpdate waits for it and hands
 * the result to the mesh, its normals and its collider. The main thread works on one vertex list
 * and the job on a copy, so each side is copied to the other only while no job runs. One dig
 * settles at a time.
 */
#include "game/gameplay/ground/BurstDiggableGround.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "game/framework/util/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/MeshCollider.h"

namespace {

// Lower bound first, then upper, as the main ground does.
float Clamp(float value, float lo, float hi) {
    // The order matters when the bounds cross: Clamp(0.5, 1, 0) gives 1, but Clamp(2, 1, 0) gives
    // 0.
    return value < lo ? lo : (value > hi ? hi : value);
}

// Squared, so two digs count as the same spot up to about 1.73 units apart.
constexpr float sameSpotDistanceSquared = 3.0f;
constexpr std::size_t settleBatch = 256;
constexpr std::size_t normalBatch = 512;

// A failure inside a job is logged here and goes no further, so the frame carries on with whatever
// the job had written.
void Complete(JobHandle handle, const std::string& name, const char* what) {
    try {
        handle.Complete();
    } catch (const std::exception& e) {
        Log::Error("BurstDiggableGround '" + name + "': the " + what + " job failed: " + e.what());
    }
}

}  // namespace

void UpdateSelectedVerticesJob::Execute(std::size_t i) const {
    BurstVertex& v = vertices[i];
    if (v.dig) {
        // A duration of 0 or less lands the vertex at once rather than dividing by it.
        const float t = opDuration > 0.0f ? time / opDuration : 1.0f;
        // Covers a share of the gap that is left, not of the whole way: for a gap of 1, t = 0.25
        // leaves 0.75 and then t = 0.5 leaves 0.375.
        v.currentPosition += (v.digPosition - v.currentPosition) * t;
        if (time >= opDuration) v.dig = 0;
    }
    // Still vertices are written too. Each index is unique, so parallel batches never write the
    // same slot.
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
    // The slot in this list equals the mesh index, which the lookups by slot and by index depend
    // on.
    for (std::size_t i = 0; i < vertexCount; ++i) vertices.emplace_back(positions[i], static_cast<int>(i));
    burstVertices = std::make_unique<BurstVertex[]>(vertexCount);
    // Jobs hold raw pointers into these two arrays, so they must keep their place while a job
    // runs.
    deformedVertices = std::make_unique<Vector3[]>(vertexCount);
    std::copy(vertices.begin(), vertices.end(), burstVertices.get());
    std::copy(positions.begin(), positions.end(), deformedVertices.get());
    BuildNormalTables();
}

void BurstDiggableGround::BuildNormalTables() {
    triangles = mesh->triangles();
    const std::size_t faces = triangles.size() / 3;
    // Lists each vertex's faces in one flat array; the faces of vertex v lie from offset v up to
    // offset v + 1. For triangles (0,1,2) and (2,1,3) the counts 1, 2, 2, 1 add up to the offsets
    // 0, 1, 3, 5, 6.
    vertexFaceOffsets.assign(vertexCount + 1, 0);
    for (std::size_t i = 0; i < faces * 3; ++i) ++vertexFaceOffsets[triangles[i] + 1];
    for (std::size_t v = 0; v < vertexCount; ++v) vertexFaceOffsets[v + 1] += vertexFaceOffsets[v];
    vertexFaces.assign(faces * 3, 0);
    // A write cursor per vertex. Walking the triangles in order leaves each vertex's faces in
    // ascending order.
    std::vector<std::uint32_t> filled(vertexFaceOffsets.begin(), vertexFaceOffsets.end() - 1);
    for (std::size_t i = 0; i < faces * 3; ++i)
        vertexFaces[filled[triangles[i]]++] = static_cast<std::uint32_t>(i / 3);
    faceNormals.resize(faces);
    const Vector3* v = deformedVertices.get();
    for (std::size_t f = 0; f < faces; ++f) {
        const Vector3 a = v[triangles[3 * f]];
        // Left unnormalised: its length is twice the face's area, so larger faces weigh more in a
        // vertex normal. All faces are filled here because later passes refresh only the moving
        // ones and read the rest as they stand.
        faceNormals[f] = glm::cross(v[triangles[3 * f + 1]] - a, v[triangles[3 * f + 2]] - a);
    }
    // Serves first as marks per face and then per vertex, so it needs the larger of the two sizes.
    marks.assign(std::max(faces, vertexCount), 0);
    movingVertices.reserve(vertexCount);
    movingFaces.reserve(faces);
    normalVertices.reserve(vertexCount);
    mesh->RecalculateNormals();  // sizes the mesh's normals for editing in place
}

// Which faces a settle can bend: every face with a vertex still marked to move, from this dig or an
// earlier one; and the vertices whose normals those faces make.
void BurstDiggableGround::SelectMovingFaces() {
    movingVertices.clear();
    movingFaces.clear();
    normalVertices.clear();
    std::fill(marks.begin(), marks.end(), 0);
    for (std::size_t j = 0; j < vertices.size(); ++j) {
        const BurstVertex& vertex = vertices[j];
        if (!vertex.dig) continue;
        movingVertices.push_back(static_cast<std::uint32_t>(j));
        const auto i = static_cast<std::size_t>(vertex.index);
        for (std::uint32_t k = vertexFaceOffsets[i]; k < vertexFaceOffsets[i + 1]; ++k) marks[vertexFaces[k]] = 1;
    }
    for (std::size_t f = 0; f < faceNormals.size(); ++f)
        if (marks[f]) movingFaces.push_back(static_cast<std::uint32_t>(f));
    // From here the marks stand for vertices. They include still corners of moving faces, whose
    // normals change although they do not move.
    std::fill(marks.begin(), marks.end(), 0);
    for (std::uint32_t f : movingFaces)
        for (int corner = 0; corner < 3; ++corner) marks[triangles[3 * f + static_cast<std::size_t>(corner)]] = 1;
    for (std::size_t i = 0; i < vertexCount; ++i)
        if (marks[i]) normalVertices.push_back(static_cast<std::uint32_t>(i));
}

// The moving faces' cross products, then per vertex the sum of its faces in triangle order, normalised:
// what the mesh's own recalculation gives, on the job runner.
void BurstDiggableGround::RecalculateNormals() {
    const std::span<Vector3> normals = mesh->EditNormals();
    // Without one normal slot per vertex the indices below would not fit, so the mesh recalculates
    // everything itself.
    if (normals.size() != vertexCount) {
        mesh->RecalculateNormals();
        return;
    }
    const Vector3* v = deformedVertices.get();
    const std::uint32_t* t = triangles.data();
    const std::uint32_t* moving = movingFaces.data();
    Vector3* face = faceNormals.data();
    // Must finish before the next job starts, since a vertex may sum faces computed in any batch.
    Complete(JobSystem::ScheduleBatches(movingFaces.size(), normalBatch,
                                        [v, t, moving, face](std::size_t begin, std::size_t end) {
                                            for (std::size_t j = begin; j < end; ++j) {
                                                const std::size_t f = moving[j];
                                                const Vector3 a = v[t[3 * f]];
                                                face[f] = glm::cross(v[t[3 * f + 1]] - a, v[t[3 * f + 2]] - a);
                                            }
                                        }),
             gameObject().name, "face normal");
    const std::uint32_t* offsets = vertexFaceOffsets.data();
    const std::uint32_t* faces = vertexFaces.data();
    const std::uint32_t* which = normalVertices.data();
    Vector3* out = normals.data();
    // Waited for before returning, because the job writes straight into the mesh's normals.
    Complete(JobSystem::ScheduleBatches(normalVertices.size(), normalBatch,
                                        [offsets, faces, face, which, out](std::size_t begin, std::size_t end) {
                                            for (std::size_t j = begin; j < end; ++j) {
                                                const std::size_t i = which[j];
                                                Vector3 sum(0.0f);
                                                for (std::uint32_t k = offsets[i]; k < offsets[i + 1]; ++k)
                                                    sum += face[faces[k]];
                                                out[i] = Math::Normalize(sum);
                                            }
                                        }),
             gameObject().name, "vertex normal");
}

// Only the position counts here; strength and radius come from the ground's own settings. Returns
// false while a dig is settling or when Start found no mesh.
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
        // With strength 0.5 and minimum 0.1, a curve value of 0.4 lowers by 0.3, while 0.9 would
        // give 0.05 and is raised to 0.1. Without a curve the full strength applies.
        const float s = Clamp((1.0f - c) * digStrength, minDigStrength, digStrength);
        const Vector3 cur = v.currentPosition;
        // Moves only in height, between the depth limit and the untouched surface: at limit 3, a
        // vertex at -2.8 lowered by 0.5 stops at -3.
        v.digPosition = Vector3(cur.x, Clamp(cur.y - s, -maxDigDepth, v.originalPosition.y), cur.z);
        v.dig = 1;
    }
    // A job still running could write the array that the copy below replaces.
    WaitForJob();
    std::copy(vertices.begin(), vertices.end(), burstVertices.get());
    // Reads the marks set above, so it has to follow the loop.
    SelectMovingFaces();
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
        // The result is halved, so a repeated dig gets between half the minimum and half the
        // maximum radius.
        return Clamp(maxDigRadius - m, minDigRadius, maxDigRadius) * 0.5f;
    }
    // Moved only by a dig elsewhere, so a run of close digs is measured from the spot where it
    // began.
    lastDigPosition = p;
    return minDigRadius;
}

void BurstDiggableGround::Update() {
    if (isDigOperationActive) ScheduleSettle(Time::deltaTime());
}

// Finishing here rather than in Update gives the workers the time between the two calls.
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
    // Advanced after scheduling, so each job sees the time before this frame. With duration 0.5
    // and frames of 0.25 the jobs run at 0 and 0.25, and the first moves nothing.
    digTimer += deltaTime;
}

void BurstDiggableGround::CompleteSettle() {
    // A timer still at 0 means that no time has passed for this dig, for instance when Dig came
    // after this frame's Update.
    if (!isDigOperationActive || digTimer <= 0.0f) return;
    WaitForJob();
    // The job changes only the vertices whose dig is set; the others are the same on both sides.
    for (std::uint32_t i : movingVertices) vertices[i] = burstVertices[i];
    // The positions go in before the normals and the collider, which both belong to the moved
    // shape.
    mesh->SetVertices(std::span<const Vector3>(deformedVertices.get(), vertexCount));
    RecalculateNormals();
    // Assigned again on every settling frame so that the collider takes up the moved vertices.
    if (meshCollider) meshCollider->SetSharedMesh(mesh);
    if (digTimer >= digOperationDuration) {
        isDigOperationActive = false;
        digTimer = 0.0f;
    }
}

void BurstDiggableGround::WaitForJob() {
    Complete(std::move(settleJob), gameObject().name, "settle");
    // Left empty, so the next wait does not touch a finished job again.
    settleJob = JobHandle();
}

void BurstDiggableGround::OnDestroy() {
    // The job writes through raw pointers, so it must end before the arrays are freed.
    WaitForJob();
    burstVertices.reset();
    deformedVertices.reset();
    vertexCount = 0;
}
