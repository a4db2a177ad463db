#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/gameplay/ground/IDiggableGround.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/jobs/JobSystem.h"

class Mesh;
class MeshCollider;

// One mesh vertex of the alternative ground, positions in the ground's own space.
struct BurstVertex {
    Vector3 originalPosition{0.0f};
    Vector3 currentPosition{0.0f};
    Vector3 digPosition{0.0f};
    int index = 0;
    int dig = 0;  // 1 while the vertex moves toward digPosition

    BurstVertex() = default;
    BurstVertex(Vector3 position, int index)
        : originalPosition(position), currentPosition(position), digPosition(position), index(index) {}
};

// The settle of one frame, one vertex per index. It writes only its own vertex and its own entry of
// deformedVertices, so any number of threads gives the same result.
struct UpdateSelectedVerticesJob {
    BurstVertex* vertices = nullptr;
    Vector3* deformedVertices = nullptr;
    float time = 0.0f;
    float opDuration = 0.0f;

    void Execute(std::size_t i) const;
};

// A bare deformable ground that settles every vertex in a parallel job: no hardness test, no DigStarted,
// no dirt, nothing saved, no smoothing, no emptiness reports. Its object carries a MeshFilter with the
// ground mesh and usually a MeshCollider.
//
// The job is scheduled in Update and completed in LateUpdate; the main thread touches the shared arrays
// only after completing it (there, in Dig and when destroyed).
class BurstDiggableGround final : public Behaviour, public IDiggableGround {
public:
    float minDigRadius = 0.5f;
    float maxDigRadius = 1.5f;
    float minDigStrength = 0.01f;
    float digStrength = 0.2f;
    float maxDigDepth = 1.0f;             // no vertex goes below local height -maxDigDepth
    float digOperationDuration = 0.25f;   // seconds of settling per dig; 0 or less lands in one frame
    std::function<float(float)> digCurve = [](float x) { return x; };  // fall-off at d^2 / radius

    static constexpr int groundHardness = 10;
    static constexpr Color digParticleColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    bool AvailableForDig(Vector3) const override { return true; }
    // Only the position counts; a dig while one settles is dropped (false), as is one before the start.
    bool Dig(Vector3 position, int digPower, float radius, int dirtAmount, bool withDynamite) override;
    Color DigParticleColor() const override { return digParticleColor; }
    int GroundHardness() const override { return groundHardness; }

    bool IsReady() const { return mesh != nullptr; }
    bool IsDigOperationActive() const { return isDigOperationActive; }
    float DigTimer() const { return digTimer; }
    Vector3 LastDigPosition() const { return lastDigPosition; }
    const std::vector<BurstVertex>& Vertices() const { return vertices; }

    // One frame of settling as the engine runs it (Update, then LateUpdate); public for benchmarks.
    void ScheduleSettle(float deltaTime);
    void CompleteSettle();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float ChooseRadius(Vector3 localPoint);
    void WaitForJob();
    void BuildNormalTables();
    void SelectMovingFaces();
    void RecalculateNormals();

    Ref<MeshCollider> meshCollider;
    std::shared_ptr<Mesh> mesh;

    bool isDigOperationActive = false;
    float digTimer = 0.0f;
    Vector3 lastDigPosition{0.0f};        // local reference of the same-spot rule
    std::vector<BurstVertex> vertices;
    // Shared with the job: made once at Start, refilled by each dig, released when destroyed.
    std::unique_ptr<BurstVertex[]> burstVertices;
    std::unique_ptr<Vector3[]> deformedVertices;
    std::size_t vertexCount = 0;
    // The normals are recomputed in parallel too: the faces of the moving vertices, then the sums of
    // their vertices' faces in triangle order, which is the mesh's own recalculation, bit for bit (the
    // other faces kept their shape, and their normals are kept).
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> vertexFaceOffsets;  // vertexCount + 1 entries into vertexFaces
    std::vector<std::uint32_t> vertexFaces;
    std::vector<Vector3> faceNormals;
    std::vector<std::uint32_t> movingVertices;  // the vertices whose dig is set: all a settle changes
    std::vector<std::uint32_t> movingFaces;     // faces with a vertex whose dig is set
    std::vector<std::uint32_t> normalVertices;  // the vertices of those faces
    std::vector<char> marks;
    JobHandle settleJob;
};
