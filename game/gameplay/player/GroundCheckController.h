#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

class Collider;

// The ground probe of a walking character (the player, the workers): every frame it tells whether the
// character stands on ordinary or on diggable ground, and it answers the movement's two questions,
// whether a step is allowed and where the feet land. Ordinary ground wins when both are in reach.
class GroundCheckController : public Behaviour {
public:
    int groundMaskForNormalGround = 0;    // layers of ordinary walkable ground
    int groundMaskForDiggableGround = 0;  // layers of the diggable grounds
    int groundsLayerMask = 0;             // layers that carry a character (placement)
    int nonWalkableLayerMask = 0;         // layers that bar a move
    float offsetXZ = 0.35f;               // metres: horizontal spread of the four placement rays
    float offsetY = 2.0f;                 // metres above the character where every ray starts
    float offsetYDiggableGround = 10.0f;  // metres of extra reach of the diggable-ground ray
    float checkDistance = 20.0f;          // metres: placement rays and the move test
    float checkDistanceForGround = 0.1f;  // metres the probe reaches below the feet

    bool IsOnGround() const { return isOnGround; }
    bool IsOnDiggableGround() const { return isOnDiggableGround; }
    Collider* GroundCollider() const { return groundCollider.Get(); }
    Vector3 LastGroundHitPosition() const { return lastGroundHitPosition; }

    // False when a 0.25 m sphere dropped from above movementPosition meets a non-walkable layer.
    bool CanMove(Vector3 movementPosition) const;
    // The mean landing point of four rays around movementPosition on the ground layers; currentPosition
    // when none of them hits.
    Vector3 GetMovementPositionOnGround(Vector3 movementPosition, Vector3 currentPosition);

    // The probe; run every frame from Update, public so a mover can refresh it after teleporting.
    void CheckGround();

protected:
    void Update() override;

private:
    bool isOnGround = false;
    bool isOnDiggableGround = false;
    Ref<Collider> groundCollider;
    Vector3 lastGroundHitPosition{0.0f};  // kept while the probe finds nothing
    std::array<RaycastHit, 4> rayCastHits{};
};
