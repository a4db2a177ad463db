#pragma once
#include <functional>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class Animator;
class ExhibitionTable;
class NavMeshAgent;
class Transform;

// One museum visitor. The museum moves it from queue to table to desk and out (MuseumBuilding); the
// visitor only walks where it is sent, at its own speed, and plays its animations ("walk", "looking",
// "givemoney"). It walks on the navigation mesh with its NavMeshAgent while it stands on one, and
// straight to the point otherwise (no mesh built yet, or none in the scene). Visitors are not saved.
class Customer final : public Behaviour {
public:
    static constexpr float finalTurnDuration = 0.1f;        // seconds to take up the move point's facing
    static constexpr float turnFactorPerFixedStep = 50.0f;  // how fast it faces where it goes

    Ref<Transform> pocketPoint;  // where its payments start; its own position without one
    Ref<Animator> animator;      // may be absent

    Transform& PocketPoint() { return pocketPoint ? *pocketPoint : transform(); }
    bool IsMoving() const { return _isMoving; }
    float ViewTimer() const { return _viewTimer; }
    float MovementSpeed() const { return _movementSpeed; }
    Vector3 TargetPosition() const { return _targetPosition; }
    ::ExhibitionTable* ExhibitionTable() const;

    void InitializeCustomer(float movementSpeed) { _movementSpeed = movementSpeed; }
    void SetExhibitionTable(::ExhibitionTable* table);
    void TickViewTimer();  // adds this frame's time

    // Stops a walk under way and walks to point. On arrival "walk" goes off and onComplete (if any) runs
    // at once; with a move point the visitor then turns to its rotation and stops moving when the turn
    // ends, without one it stops moving at once.
    void MoveToPosition(Vector3 point, Transform* movePoint = nullptr, std::function<void()> onComplete = {});
    // The walk under way ends where the visitor stands; its callback never runs.
    void StopMoving();
    void GiveMoney();                   // trigger "givemoney"
    void SetLookTreasures(bool value);  // bool "looking"

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsWalking() const { return _walk.has_value(); }
    bool HasArrived();
    void Arrive();
    void TurnTowardsTarget();

    struct Walk {
        std::optional<Quaternion> finalRotation;
        std::function<void()> onComplete;
        bool onMesh = false;
    };

    Ref<NavMeshAgent> _agent;
    std::optional<Walk> _walk;  // the walk under way
    Tween _turn;
    Ref<::ExhibitionTable> _exhibitionTable;
    Vector3 _targetPosition{0.0f};
    float _movementSpeed = 3.0f;
    float _viewTimer = 0.0f;
    bool _isMoving = false;
};
