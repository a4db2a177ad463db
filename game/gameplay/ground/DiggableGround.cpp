/*
 * Deforms a ground mesh in two stages: a dig picks target positions for the vertices in its
 * radius, then the following frames move those vertices there and push the shape to the mesh and
 * collider. The stages share deformedVertices (current shape), digPositions (targets) and the
 * selection list, and a new dig is refused until the running one has settled. Loaded values are
 * only stored at first; BuildTables checks and applies them once, and digging opens after that.
 * Progress is the share of vertices recorded at the bottom, checked when the tables are built and
 * after each settled dig.
 */
#include "game/gameplay/ground/DiggableGround.h"

#include <cmath>
#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace {

// Lower bound first, then upper: a lower bound above the upper one wins, as the tuning expects.
float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr int dirtRayLayerMask = 1 << 6;  // "Ground"
constexpr float dirtRayLength = 10.0f;
// Squared, so digs up to about 0.71 local units apart horizontally count as the same spot.
constexpr float sameSpotDistanceSquared = 0.5f;

}  // namespace

void DiggableGround::Awake() {
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &DiggableGround::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &DiggableGround::OnLoading));
    }
}

// Takes back the handlers added in Awake; they hold a pointer to this object and must not outlive
// it.
void DiggableGround::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &DiggableGround::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &DiggableGround::OnLoading));
    }
}

void DiggableGround::Start() {
    dirtSpawner = gameObject().GetComponent<DiggableGroundDirtSpawner>();
    digArea = gameObject().GetComponent<::DigArea>();
    meshCollider = gameObject().GetComponent<MeshCollider>();
    if (MeshFilter* filter = gameObject().GetComponent<MeshFilter>()) mesh = filter->mesh();
    if (mesh) {
        mesh->MarkDynamic();
    } else {
        Log::Error("DiggableGround '" + gameObject().name +
                   "' has no mesh to dig; add a MeshFilter with one");
    }
    groundInitialPosition = transform().position();
    StartRoutine(BuildTablesLater());
}

// Saved values reach the ground one frame after the level hands them over; two frames is after that.
Routine DiggableGround::BuildTablesLater() {
    co_await WaitFrames(2);
    BuildTables();
}

// Order matters: originalVertices is read before a saved shape is applied, so it stays the built
// shape that Refill restores and that caps vertex heights. Without a mesh it returns early and
// tablesBuilt stays false, which keeps Dig, Settle and Refill inactive.
void DiggableGround::BuildTables() {
    if (!mesh) return;
    const std::size_t count = mesh->vertexCount();
    originalVertices = mesh->vertices();
    // The ground's own origin is the reference: its world height must not move the threshold.
    meshVertexNetwork.BuildNetwork(mesh->triangles(), originalVertices, groundDimensions, Vector3(0.0f));

    // A saved shape with a different vertex count cannot be matched to this mesh, so the built
    // shape stays.
    if (savedVertices && !savedVertices->empty() && savedVertices->size() == count) {
        int replaced = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!IsFinite((*savedVertices)[i])) {
                (*savedVertices)[i] = originalVertices[i];
                ++replaced;
            }
        }
        if (replaced > 0) {
            Log::Warning("DiggableGround '" + gameObject().name + "': " + std::to_string(replaced) +
                         " saved vertices were not finite; they keep their built position");
        }
        ApplyToMesh(*savedVertices);
    }
    savedVertices.reset();

    // A saved bottom list may name vertices this mesh does not have, or one twice.
    reachedBottom.assign(count, 0);
    std::vector<int> kept;
    kept.reserve(verticesThatReachesToBottom.size());
    for (int index : verticesThatReachesToBottom) {
        // The negative test comes before the cast to an unsigned index. With 4 vertices, a saved
        // list of 2, 2, 9, -1 keeps only the first 2 and reports three dropped.
        if (index < 0 || static_cast<std::size_t>(index) >= count ||
            reachedBottom[static_cast<std::size_t>(index)]) {
            continue;
        }
        reachedBottom[static_cast<std::size_t>(index)] = 1;
        kept.push_back(index);
    }
    if (kept.size() != verticesThatReachesToBottom.size()) {
        Log::Warning("DiggableGround '" + gameObject().name + "': dropped " +
                     std::to_string(verticesThatReachesToBottom.size() - kept.size()) +
                     " saved bottom vertices out of range or repeated");
    }
    verticesThatReachesToBottom = std::move(kept);

    // Read back after the saved shape went in. Targets start equal to the current shape, so
    // SmoothTargets can average neighbours that no dig has selected.
    deformedVertices = mesh->vertices();
    digPositions = deformedVertices;
    tablesBuilt = true;
    CheckEmptiness(true);
}

::DigArea* DiggableGround::DigArea() const {
    return digArea.Get();
}

bool DiggableGround::AvailableForDig(Vector3 position) const {
    const Vector3 p = transform().InverseTransformPoint(position);
    // Same limit as in Dig: with a depth of 1 the point must lie above local height -0.99.
    return p.y > 0.01f - maxDigDepth;
}

bool DiggableGround::Dig(Vector3 position, int digPower, float radius, int dirtAmount, bool withDynamite) {
    if (isDigOperationActive || !tablesBuilt) return false;
    // Raised before the hardness and depth tests, so listeners also hear of digs that then change
    // nothing.
    EventManager::Get<DigStarted>().Execute(*this, static_cast<float>(digPower));
    if (groundHardness >= digPower) return false;
    const Vector3 p = transform().InverseTransformPoint(position);
    if (p.y <= 0.01f - maxDigDepth) return false;

    // At least 1 here, since the hardness test has passed. Power 5 on hardness 3 gives 2, hence a
    // strength of 0.2.
    const float diff = static_cast<float>(digPower - groundHardness);
    // A radius of 0 or less asks for one derived from power and depth.
    if (radius <= 0.0f) radius = ChooseRadius(p, diff);
    SelectAndTarget(p, radius, diff / 10.0f, dirtAmount, withDynamite);
    SmoothTargets();
    isDigOperationActive = true;
    return true;
}

// A repeated dig on the same spot widens with the depth reached below the reference height (local 0).
float DiggableGround::ChooseRadius(Vector3 p, float diff) {
    // With the default limits a difference of 2 gives 0.6, inside the range 0.5 to 3.
    const float r0 = Clamp(diff * 3.0f / 10.0f, minDigRadius / 10.0f, maxDigRadius / 10.0f);
    const Vector3 last = lastDigPosition;
    const float dx = p.x - last.x, dz = p.z - last.z;
    if (dx * dx + dz * dz <= sameSpotDistanceSquared) {
        const float m = Utility::MapValue(-std::fabs(last.y - p.y), -maxDigDepth, 0.0f, r0, maxDigRadius);
        // The reference is not moved here, so depth keeps being measured from the dig that set it.
        // The result lies between half of r0 and half of maxDigRadius, 0.3 to 15 for an r0 of 0.6.
        return Clamp(maxDigRadius - m, r0, maxDigRadius) * 0.5f;
    }
    lastDigPosition = p;
    return r0;
}

void DiggableGround::SelectAndTarget(Vector3 p, float radius, float strength, int dirtAmount,
                                     bool withDynamite) {
    selectedVertexIndexesForDig.clear();
    float digAmount = 0.0f;
    const float radiusSquared = radius * radius;
    const int count = static_cast<int>(deformedVertices.size());
    for (int j = 0; j < count; ++j) {
        const Vector3 v = deformedVertices[static_cast<std::size_t>(j)];
        // Height is ignored, so the dig selects a vertical column of vertices.
        const float dx = p.x - v.x, dz = p.z - v.z;
        const float d2 = dx * dx + dz * dz;
        if (d2 > radiusSquared) continue;
        // The divisor is the radius, not its square. With the default curve and radius 0.5, a
        // vertex at the rim gets 0.25 / 0.5 = 0.5 and sinks by half the strength; where the curve
        // gives 1 or more, minDigStrength applies. An empty curve means full strength throughout.
        const float c = digCurve ? digCurve(d2 / radius) : 0.0f;
        const float s = Clamp((1.0f - c) * strength, minDigStrength, strength);
        float y = Clamp(v.y - s, -maxDigDepth, originalVertices[static_cast<std::size_t>(j)].y);
        // Snaps near-bottom targets onto the bottom: with the defaults, -0.99 is 0.01 above it and
        // becomes -1.
        if (y + maxDigDepth <= digPositionYThreshold) {
            y = -maxDigDepth;
            // BottomPercent divides the list's length by the vertex count, so a vertex listed
            // twice would inflate it. The entry is made from the target before smoothing and
            // before the vertex has moved.
            if (!reachedBottom[static_cast<std::size_t>(j)]) {
                reachedBottom[static_cast<std::size_t>(j)] = 1;
                verticesThatReachesToBottom.push_back(j);
            }
        }
        digAmount = std::fabs(digAmount + (v.y - y));
        selectedVertexIndexesForDig.push_back(j);
        digPositions[static_cast<std::size_t>(j)] = Vector3(v.x, y, v.z);
    }

    if (!dirtSpawner) return;
    const Vector3 w = transform().TransformPoint(p);
    Vector3 spawnPosition = w;
    RaycastHit hit;
    if (Physics::Raycast(w + Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, dirtRayLength,
                         dirtRayLayerMask)) {
        const float length = glm::length(hit.normal);
        const Vector3 n = length > 0.00001f ? hit.normal / length : Vector3(0.0f);
        // Offset from the dig point, not from the hit point. A miss or a zero-length normal leaves
        // the dirt at or near its starting choice without a division by zero.
        spawnPosition = w + n * 0.5f;
    }
    dirtSpawner->SpawnDirt(spawnPosition, digAmount, digOperationDuration, dirtAmount, withDynamite);
}

// In place and in selection order: a neighbour smoothed earlier in the pass lends its smoothed target.
void DiggableGround::SmoothTargets() {
    for (int j : selectedVertexIndexesForDig) {
        if (!meshVertexNetwork.Contains(j)) continue;
        const std::vector<int>& around = meshVertexNetwork.Neighbours(j);
        if (around.empty()) continue;
        Vector3 sum(0.0f);
        for (int k : around) sum += digPositions[static_cast<std::size_t>(k)];
        // Averages whole positions, so a vertex may shift sideways as well as in height. Vertices
        // outside the network or without neighbours keep their target.
        digPositions[static_cast<std::size_t>(j)] = sum / static_cast<float>(around.size());
    }
}

void DiggableGround::Update() {
    if (isDigOperationActive) Settle(Time::deltaTime());
}

void DiggableGround::Settle(float deltaTime) {
    if (!isDigOperationActive) return;
    digTimer += deltaTime;
    // A duration of 0 (or less) lands the dig at once rather than dividing by it.
    const float t = digOperationDuration > 0.0f ? Clamp(digTimer / digOperationDuration, 0.0f, 1.0f) : 1.0f;
    for (int j : selectedVertexIndexesForDig) {
        Vector3& v = deformedVertices[static_cast<std::size_t>(j)];
        // The growing t is applied to the distance still left, not to the whole path. With 0.05 s
        // frames and a duration of 0.25, t runs 0.2, 0.4, 0.6 and the covered share 0.2, 0.52,
        // 0.81; at t = 1 the vertex lands on its target.
        v += (digPositions[static_cast<std::size_t>(j)] - v) * t;
    }
    ApplyToMesh(deformedVertices);
    if (digTimer >= digOperationDuration) {
        selectedVertexIndexesForDig.clear();
        // The dig is closed before the checks run, so their listeners see no active dig. Emptiness
        // goes first: a ground that has just become empty no longer raises EnoughGroundDigged.
        isDigOperationActive = false;
        digTimer = 0.0f;
        CheckEmptiness(false);
        CheckEnoughDigged();
    }
}

// Needs a mesh, which callers guarantee by running only once BuildTables has found one. The
// collider is handed the mesh after every change, so it follows each settling frame.
void DiggableGround::ApplyToMesh(const std::vector<Vector3>& vertices) {
    mesh->SetVertices(vertices);
    mesh->RecalculateNormals();
    if (meshCollider) meshCollider->SetSharedMesh(mesh);
}

int DiggableGround::BottomPercent() const {
    const std::size_t count = mesh ? mesh->vertexCount() : 0;
    if (count == 0) return 0;
    const float share = static_cast<float>(verticesThatReachesToBottom.size()) / static_cast<float>(count);
    // Truncates, so 94.9 percent counts as 94 and stays below a threshold of 95.
    return static_cast<int>(share * 100.0f);
}

void DiggableGround::CheckEmptiness(bool atStart) {
    if (isGroundEmpty || isRefilled) return;
    if (BottomPercent() < groundEmptiedThreshold) return;
    Log::Info("Ground Is Emptied!");
    // Set before the callbacks, so a nested check returns early and the ground reports empty once.
    isGroundEmpty = true;
    GroundIsEmpty.Invoke(atStart);
    if (GameEventManager::Instance) {
        const int level = SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
        const Transform* parent = transform().parent();
        GameEventManager::Instance->GroundEmptied(level,
                                                  parent ? parent->gameObject().name : gameObject().name);
    }
}

void DiggableGround::CheckEnoughDigged() {
    if (isGroundEmpty || isRefilled) return;
    if (BottomPercent() < groundDiggedEnoughThreshold) return;
    // No flag is kept, so this repeats after each dig that leaves the ground past this threshold
    // but not yet empty. Without a DigArea the id is 0.
    EventManager::Get<EnoughGroundDigged>().Execute(digArea ? digArea->AreaId() : 0);
}

void DiggableGround::Refill() {
    if (!tablesBuilt) return;
    for (std::size_t i = 0; i < originalVertices.size(); ++i) {
        deformedVertices[i] = originalVertices[i];
        // Targets are reset too, so a dig still settling heads for the built shape instead of its
        // old hole.
        digPositions[i] = originalVertices[i];
    }
    ApplyToMesh(originalVertices);
    verticesThatReachesToBottom.clear();
    reachedBottom.assign(reachedBottom.size(), 0);
    isGroundEmpty = false;
    // Saved with the ground, so a reloaded one also skips both checks.
    isRefilled = true;
}

void DiggableGround::OnSaving(ObjectSaveData& record) {
    // Takes the mesh as it stands, so a save during a dig stores a partly settled shape.
    std::vector<Vector3> current = mesh ? mesh->vertices() : std::vector<Vector3>{};
    record.SetGenericValue(deformedVerticesKey, std::move(current));
    record.SetGenericValue(bottomReachedVerticesKey, verticesThatReachesToBottom);
    record.SetGenericValue(isRefilledKey, isRefilled);
}

void DiggableGround::OnLoading(const ObjectSaveData& record) {
    // The tables take saved values only once, when they are built.
    if (tablesBuilt) return;
    const auto warnType = [this](const char* key) {
        Log::Warning("DiggableGround '" + gameObject().name + "': saved \"" + key +
                     "\" has the wrong kind; ignored");
    };
    // Each key is read on its own: a missing or mistyped one leaves its member as it was and does
    // not block the others.
    if (const auto* value = record.GetValueByKey(deformedVerticesKey)) {
        if (const auto* vertices = std::get_if<std::vector<Vector3>>(value)) {
            savedVertices = *vertices;
        } else {
            warnType(deformedVerticesKey);
        }
    }
    if (const auto* value = record.GetValueByKey(bottomReachedVerticesKey)) {
        if (const auto* indices = std::get_if<std::vector<int>>(value)) {
            verticesThatReachesToBottom = *indices;
        } else {
            warnType(bottomReachedVerticesKey);
        }
    }
    if (const auto* value = record.GetValueByKey(isRefilledKey)) {
        if (const auto* flag = std::get_if<bool>(value)) {
            isRefilled = *flag;
        } else {
            warnType(isRefilledKey);
        }
    }
}
