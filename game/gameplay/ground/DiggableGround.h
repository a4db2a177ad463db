#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/events/MulticastDelegate.h"
#include "game/gameplay/ground/IDiggableGround.h"
#include "game/gameplay/ground/MeshVertexNetwork.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DigArea;
class DiggableGroundDirtSpawner;
class Mesh;
class MeshCollider;
class SavableObject;
struct ObjectSaveData;

// A dig area's deformable ground. Digs push the top surface's vertices down towards a fixed bottom at
// local height -maxDigDepth; each dig settles over digOperationDuration while the mesh collider follows.
// Its object carries a MeshFilter with the ground mesh (top at local height 0), a MeshCollider on layer
// "Ground", a DigArea, usually a DiggableGroundDirtSpawner, and a SavableObject that keeps its shape.
//
// All height comparisons use the ground's own space, so a ground placed at any height digs the same.
// Two frames after Start the ground builds its tables; digs before that are ignored. Main thread only.
class DiggableGround final : public Behaviour, public IDiggableGround {
public:
    static constexpr const char* deformedVerticesKey = "deformedvertices";
    static constexpr const char* bottomReachedVerticesKey = "bottomreachedvertices";
    static constexpr const char* isRefilledKey = "isrefilled";

    int groundHardness = 0;                // a dig changes the ground only with a dig power above this
    float minDigRadius = 5.0f;             // tenths of a metre: a first dig's radius is at least this / 10
    float maxDigRadius = 30.0f;            // tenths for a first dig; whole in a repeated dig's radius
    float minDigStrength = 0.01f;          // smallest downward step of a vertex inside the radius
    float maxDigDepth = 1.0f;              // the bottom lies at local height -maxDigDepth
    float digPositionYThreshold = 0.015f;  // within this above the bottom counts as the bottom
    float digOperationDuration = 0.25f;    // seconds of settling per dig; 0 settles in the next frame
    std::function<float(float)> digCurve = [](float x) { return x; };  // fall-off at d^2 / radius
    Vector3 groundDimensions{5.0f, 0.0f, 5.0f};  // half extents in x and z of the smoothed region
    Color digParticleColor;
    int groundEmptiedThreshold = 95;       // percent of vertices at the bottom: the ground is empty
    int groundDiggedEnoughThreshold = 25;  // percent at which EnoughGroundDigged is raised

    // Callbacks(atStart) when the ground has been dug empty; atStart when it was restored empty.
    MulticastDelegate<void(bool)> GroundIsEmpty;

    bool AvailableForDig(Vector3 position) const override;
    bool Dig(Vector3 position, int digPower, float radius, int dirtAmount, bool withDynamite) override;
    Color DigParticleColor() const override { return digParticleColor; }
    int GroundHardness() const override { return groundHardness; }

    // Back to the shape the ground had when it was built; it never reports empty or enough-dug again.
    void Refill();

    // One frame of settling, run from Update while a dig runs; public for benchmarks.
    void Settle(float deltaTime);

    ::DigArea* DigArea() const;
    bool IsReady() const { return tablesBuilt; }  // tables built; digs are taken
    bool IsDigOperationActive() const { return isDigOperationActive; }
    bool IsGroundEmpty() const { return isGroundEmpty; }
    bool IsRefilled() const { return isRefilled; }
    const std::vector<int>& VerticesThatReachesToBottom() const { return verticesThatReachesToBottom; }
    const std::vector<int>& SelectedVertexIndexesForDig() const { return selectedVertexIndexesForDig; }
    const std::vector<Vector3>& OriginalVertices() const { return originalVertices; }
    const std::vector<Vector3>& DeformedVertices() const { return deformedVertices; }
    Vector3 LastDigPosition() const { return lastDigPosition; }
    const MeshVertexNetwork& Network() const { return meshVertexNetwork; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine BuildTablesLater();
    void BuildTables();
    float ChooseRadius(Vector3 localPoint, float diff);
    void SelectAndTarget(Vector3 localPoint, float radius, float strength, int dirtAmount, bool withDynamite);
    void SmoothTargets();
    void ApplyToMesh(const std::vector<Vector3>& vertices);
    int BottomPercent() const;
    void CheckEmptiness(bool atStart);
    void CheckEnoughDigged();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<DiggableGroundDirtSpawner> dirtSpawner;
    Ref<::DigArea> digArea;
    Ref<MeshCollider> meshCollider;
    Ref<SavableObject> savable;
    std::shared_ptr<Mesh> mesh;

    bool tablesBuilt = false;
    bool isDigOperationActive = false;
    float digTimer = 0.0f;                // seconds into the running dig
    Vector3 lastDigPosition{0.0f};        // local reference of the same-spot rule
    Vector3 groundInitialPosition{0.0f};  // world position at Start
    std::vector<Vector3> originalVertices;
    std::vector<Vector3> deformedVertices;
    std::vector<Vector3> digPositions;
    std::optional<std::vector<Vector3>> savedVertices;
    std::vector<int> selectedVertexIndexesForDig;
    std::vector<int> verticesThatReachesToBottom;
    std::vector<char> reachedBottom;  // per vertex, mirrors verticesThatReachesToBottom for the dig loop
    bool isGroundEmpty = false;
    bool isRefilled = false;
    MeshVertexNetwork meshVertexNetwork;
};
