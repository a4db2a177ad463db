/*
 * Stateless helpers for moving a body after its agent: one gives the next point on the ground,
 * others derive a direction and turn the body by it, and one feeds the walking speed to the
 * animator.
 */
#include "game/town/workers/WorkerMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/gameplay/player/GroundCheckController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace WorkerMotion {

bool ResumesSoon(TutorialID id) {
    switch (id) {
        case TutorialID::CollectSoil:
        case TutorialID::DropDirtToSell:
        case TutorialID::CollectMoney:
        case TutorialID::UnlockGate:
        case TutorialID::MuseumCollectMoney:
        case TutorialID::SiftingReveal:
            return true;
        default:
            return false;
    }
}

// Keeps only w and y of the look rotation and rescales them to unit length. When both are almost
// zero no turn about the vertical can be read, and dividing would blow up, so the identity is
// returned.
Quaternion YawToward(Vector3 direction) {
    Quaternion look = Math::LookRotation(direction);
    look.x = 0.0f;
    look.z = 0.0f;
    const float length = std::sqrt(look.w * look.w + look.y * look.y);
    if (length < std::numeric_limits<float>::min()) return Math::identity;
    look.w /= length;
    look.y /= length;
    return look;
}

Vector3 DirectionTo(Vector3 from, Vector3 target) {
    const Vector3 offset = target - from;
    const float length = glm::length(offset);
    return length <= zeroDirection ? Vector3(0.0f) : offset / length;
}

void TurnBody(Rigidbody& body, Vector3 direction, float rotationSpeed) {
    if (glm::dot(direction, direction) <= zeroDirection * zeroDirection) return;
    // The Slerp share applies to the angle still left: with a 0.02 s step and a speed of 10, each
    // step turns a fifth of the remainder, so the turn slows as it nears its end.
    body.MoveRotation(
        Math::Slerp(body.rotation(), YawToward(direction), Time::fixedDeltaTime() * rotationSpeed));
}

Vector3 NextPositionOnGround(const NavMeshAgent& agent, GroundCheckController* ground, const Rigidbody& body) {
    const Vector3 next = agent.nextPosition();
    return ground ? ground->GetMovementPositionOnGround(next, body.position()) : next;
}

void SetMovementSpeed(Animator* animator, const Rigidbody& body, float moveSpeed) {
    if (!animator) return;
    // At a moveSpeed of 3, a body doing 0.9 gives 0.3, which is raised to 0.5. A moveSpeed of zero
    // gives 1 instead of a division by zero.
    const float share = moveSpeed > 0.0f ? glm::length(body.velocity()) / moveSpeed : 1.0f;
    animator->SetFloat("movementSpeed", std::clamp(share, 0.5f, 1.0f));
}

}  // namespace WorkerMotion
