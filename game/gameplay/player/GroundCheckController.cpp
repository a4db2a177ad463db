/*
 * Casts rays along the character's own down axis to keep the ground state, and answers movement
 * queries with separate casts. CheckGround rewrites the collider and both flags on every run. The
 * two movement queries take a position instead of using the current one, so a mover can try a step
 * before taking it, and they leave the ground state alone.
 */
#include "game/gameplay/player/GroundCheckController.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float moveTestRadius = 0.25f;
}

void GroundCheckController::Update() {
    CheckGround();
}

void GroundCheckController::CheckGround() {
    const Transform& self = transform();
    // Starting above the feet lets a character slightly sunk into the ground still find it. The
    // height is added to the ray's length, so the defaults reach 2.0 + 0.1 m, which is 0.1 m below
    // the feet.
    const Vector3 origin = self.position() + self.up() * offsetY;
    const Vector3 down = -self.up();
    RaycastHit hit;
    bool found =
        Physics::Raycast(origin, down, hit, checkDistanceForGround + offsetY, groundMaskForNormalGround);
    bool diggable = false;
    if (!found) {
        // Tried only after a miss on ordinary ground. From the same start the default length of
        // 10.1 m ends 8.1 m below the feet.
        found = Physics::Raycast(origin, down, hit, checkDistanceForGround + offsetYDiggableGround,
                                 groundMaskForDiggableGround);
        diggable = found;
    }
    if (!found) {
        groundCollider = nullptr;
        isOnGround = false;
        isOnDiggableGround = false;
        return;
    }
    groundCollider = hit.collider;
    isOnGround = true;
    lastGroundHitPosition = hit.point;
    isOnDiggableGround = diggable;
}

bool GroundCheckController::CanMove(Vector3 movementPosition) const {
    RaycastHit hit;
    return !Physics::SphereCast(movementPosition + Math::up * offsetY, moveTestRadius, -Math::up, hit,
                                checkDistance, nonWalkableLayerMask);
}

Vector3 GroundCheckController::GetMovementPositionOnGround(Vector3 movementPosition,
                                                           Vector3 currentPosition) {
    const Transform& self = transform();
    const Vector3 right = self.right() * offsetXZ;
    const Vector3 forward = self.forward() * offsetXZ;
    const Vector3 raise = self.up() * offsetY;
    const std::array<Vector3, 4> probes{movementPosition - right, movementPosition + right,
                                        movementPosition + forward, movementPosition - forward};
    Vector3 sum{0.0f};
    int hits = 0;
    for (std::size_t k = 0; k < probes.size(); ++k) {
        rayCastHits[k] = RaycastHit{};
        if (Physics::Raycast(probes[k] + raise, -self.up(), rayCastHits[k], checkDistance,
                             groundsLayerMask)) {
            sum += rayCastHits[k].point;
            ++hits;
        }
    }
    if (hits == 0) return currentPosition;
    // Missed rays are left out of the mean: hits at heights 1.0, 1.0 and 1.6 with one miss give
    // 1.2.
    return sum / static_cast<float>(hits);
}
