#include "game/town/museum/Customer.h"

#include "game/town/museum/ExhibitionTable.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/tween/Tweens.h"

namespace {

// Close enough to the point for a walk without the mesh.
constexpr float arriveDistance = 0.01f;
// The agent keeps up its speed to the end: visitors walk at an even pace and stop where they are sent.
constexpr float agentAcceleration = 1000.0f;

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

void Customer::Awake() {
    _agent = gameObject().GetComponent<NavMeshAgent>();
    if (!animator) animator = gameObject().GetComponentInChildren<Animator>();
    if (NavMeshAgent* agent = _agent.Get()) {
        agent->acceleration = agentAcceleration;
        agent->stoppingDistance = 0.0f;
        agent->updateRotation = false;  // the visitor turns by its own rule
    }
}

::ExhibitionTable* Customer::ExhibitionTable() const {
    return _exhibitionTable.Get();
}

void Customer::SetExhibitionTable(::ExhibitionTable* table) {
    _exhibitionTable = table;
}

void Customer::TickViewTimer() {
    _viewTimer += Time::deltaTime();
}

void Customer::MoveToPosition(Vector3 point, Transform* movePoint, std::function<void()> onComplete) {
    StopMoving();
    _targetPosition = point;
    _isMoving = true;
    if (Animator* a = animator.Get()) a->SetBool("walk", true);
    Walk walk;
    if (movePoint) walk.finalRotation = movePoint->rotation();
    walk.onComplete = std::move(onComplete);
    NavMeshAgent* agent = _agent.Get();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
        agent->speed = _movementSpeed;
        walk.onMesh = agent->SetDestination(point);
    }
    _walk = std::move(walk);
}

void Customer::StopMoving() {
    _walk.reset();
    _turn.Kill();
    _isMoving = false;
    NavMeshAgent* agent = _agent.Get();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->ResetPath();
}

void Customer::GiveMoney() {
    if (Animator* a = animator.Get()) a->SetTrigger("givemoney");
}

void Customer::SetLookTreasures(bool value) {
    if (Animator* a = animator.Get()) a->SetBool("looking", value);
}

void Customer::Update() {
    if (!_isMoving) return;
    TurnTowardsTarget();
    if (IsWalking() && HasArrived()) Arrive();
}

bool Customer::HasArrived() {
    NavMeshAgent* agent = _agent.Get();
    if (_walk->onMesh) {
        // A mesh rebuilt under the visitor (a new table) re-plans the agent; one that lost the mesh walks
        // the rest of the way straight.
        if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) return !agent->hasPath();
        _walk->onMesh = false;
    }
    const Vector3 position = transform().position();
    const Vector3 toTarget = _targetPosition - position;
    const float distance = glm::length(toTarget);
    const float step = _movementSpeed * Time::deltaTime();
    if (distance <= step || distance <= arriveDistance) {
        transform().SetPosition(_targetPosition);
        return true;
    }
    transform().SetPosition(position + toTarget / distance * step);
    return false;
}

void Customer::Arrive() {
    Walk walk = std::move(*_walk);
    _walk.reset();
    if (Animator* a = animator.Get()) a->SetBool("walk", false);
    // The callback may send the visitor on at once; a new walk then owns the state.
    if (walk.onComplete) walk.onComplete();
    if (IsWalking()) return;
    if (!walk.finalRotation) {
        _isMoving = false;
        return;
    }
    const Ref<Customer> self(this);
    _turn = Tweens::Rotate(transform(), Math::EulerAngles(*walk.finalRotation), finalTurnDuration)
                .SetEase(Ease::Linear)
                .OnComplete([self] {
                    if (self && !self->IsWalking()) self->_isMoving = false;
                });
}

void Customer::TurnTowardsTarget() {
    const Vector3 direction = Flat(_targetPosition - transform().position());
    if (glm::dot(direction, direction) < 1e-6f) return;
    const Quaternion look = Math::LookRotation(glm::normalize(direction));
    transform().SetRotation(
        Math::Slerp(transform().rotation(), look, Time::fixedDeltaTime() * turnFactorPerFixedStep));
}
