#pragma once
#include "game/ui/tutorials/TutorialID.h"
#include "platform/math/Math.h"

class Animator;
class GroundCheckController;
class NavMeshAgent;
class Rigidbody;

// What the hired and the offered worker's movements share: a rigid body that follows an agent which
// only plans, turned about the vertical only, and the same pauses.
namespace WorkerMotion {

constexpr float resumeAfterTutorialSeconds = 2.0f;
constexpr float movingSpeed = 0.05f;    // a body faster than this is walking
constexpr float snapDistance = 0.1f;    // a standing body further than this from its agent is put there
constexpr float zeroDirection = 0.00001f;
constexpr float arrivedTolerance = 0.8f;  // metres across beyond the stopping distance: there already

// The six tutorial steps that hold the workers only for their first seconds.
bool ResumesSoon(TutorialID id);
// The look rotation of direction reduced to its turn about the vertical; none when degenerate.
Quaternion YawToward(Vector3 direction);
// target - from, normalised; zero when it is too short to tell.
Vector3 DirectionTo(Vector3 from, Vector3 target);
// One fixed step's turn of the body towards direction; nothing for an (almost) zero direction.
void TurnBody(Rigidbody& body, Vector3 direction, float rotationSpeed);
// The agent's next position where the feet land on the ground (the body's own position when the probe
// finds no ground there).
Vector3 NextPositionOnGround(const NavMeshAgent& agent, GroundCheckController* ground, const Rigidbody& body);
// Animator float "movementSpeed": the body's speed over moveSpeed, clamped to 0.5 .. 1.
void SetMovementSpeed(Animator* animator, const Rigidbody& body, float moveSpeed);

}  // namespace WorkerMotion
