/*
 * Lets a navigation agent plan a path while a rigidbody carries out the movement. Start turns off
 * the agent's own movement and builds the surface; Update handles the keys, then moves the body to
 * the agent's next position projected onto the ground. The projection stores its ray starts, which
 * OnDrawGizmos reads.
 */
#include "game/services/debug/NavmeshAgentTest.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void NavmeshAgentTest::Start() {
    if (NavMeshAgent* a = agent.Get()) {
        a->updatePosition = false;  // plans only: the body moves
        a->updateRotation = false;
    }
    if (NavMeshSurface* surface = navMeshSurface.Get()) surface->BuildNavMesh();
}

void NavmeshAgentTest::Update() {
    NavMeshSurface* surface = navMeshSurface.Get();
    if (Input::GetKeyDown(KeyCode::B) && surface) surface->BuildNavMesh();
    if (Input::GetKeyDown(KeyCode::R) && surface) surface->RequestBuild();
    NavMeshAgent* a = agent.Get();
    if (Input::GetKeyDown(KeyCode::A) && a && destination) a->SetDestination(destination->position());
    Rigidbody* rigidbody = body.Get();
    // Without a path the body is given no new position.
    if (a && rigidbody && a->hasPath()) {
        const Vector3 current = rigidbody->transform().position();
        rigidbody->MovePosition(GetMovementPositionOnGround(a->nextPosition(), current));
    }
}

Vector3 NavmeshAgentTest::GetMovementPositionOnGround(Vector3 position, Vector3 current) {
    // The side offsets follow the body's facing, or this object's when no body is set.
    const Transform& self = body ? body->transform() : transform();
    const Vector3 right = self.right() * offsetXZ;
    const Vector3 forward = self.forward() * offsetXZ;
    const Vector3 raise = Vector3(0.0f, offsetY, 0.0f);
    rayStarts = {position - right + raise, position + right + raise, position + forward + raise,
                 position - forward + raise};
    // From here on the stored starts are real; until then OnDrawGizmos draws nothing instead of
    // rays from the origin.
    raysCast = true;
    Vector3 sum(0.0f);
    int hits = 0;
    for (std::size_t i = 0; i < rayStarts.size(); ++i) {
        // Rays start offsetY above the position, so with the defaults of 2 and 20 they reach 18
        // units below it.
        if (Physics::Raycast(rayStarts[i], Vector3(0.0f, -1.0f, 0.0f), rayCastHits[i], checkDistance,
                             groundsLayerMask)) {
            sum += rayCastHits[i].point;
            ++hits;
        }
    }
    // Only hits count: two landing at heights 1 and 2 with two misses give 1.5. With no hit,
    // returning current avoids a division by zero and leaves the body where it is.
    return hits > 0 ? sum / static_cast<float>(hits) : current;
}

void NavmeshAgentTest::OnDrawGizmos(DebugDraw& draw) {
    if (!raysCast) return;
    draw.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Vector3& start : rayStarts) draw.DrawRay(start, Vector3(0.0f, -checkDistance, 0.0f));
}

#endif
