#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <array>

#include "platform/debug/DebugDraw.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/RaycastHit.h"

class NavMeshAgent;
class NavMeshSurface;
class Rigidbody;
class Transform;

// The navigation test rig: an agent that only plans, a body that follows its plan on the ground. Keys:
// B builds the surface now, R has it rebuilt at the end of the frame, A sends the agent to the
// destination.
class NavmeshAgentTest final : public Behaviour, public IDebugDrawer {
public:
    Ref<NavMeshSurface> navMeshSurface;
    Ref<NavMeshAgent> agent;
    Ref<Rigidbody> body;
    Ref<Transform> destination;
    int groundsLayerMask = 0;
    float offsetXZ = 0.35f;
    float offsetY = 2.0f;
    float checkDistance = 20.0f;

    // The mean landing point of four rays down around position (right, left, forward, back by offsetXZ,
    // raised by offsetY), or current when none hits.
    Vector3 GetMovementPositionOnGround(Vector3 position, Vector3 current);

    void OnDrawGizmos(DebugDraw& draw) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { DebugDrawers::Add(*this); }
    void OnDisable() override { DebugDrawers::Remove(*this); }

private:
    std::array<RaycastHit, 4> rayCastHits{};
    std::array<Vector3, 4> rayStarts{};  // the last projection's rays, drawn red
    bool raysCast = false;
};
#endif
