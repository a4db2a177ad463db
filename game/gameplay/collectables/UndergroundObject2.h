#pragma once
#include <array>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class Transform;

// Decides when digging has uncovered a buried object: every physics step it casts rays from above the
// ground towards the eight corners of the object's box and reports the object revealed once at most two
// of them still hit the ground. The revealed state is not saved: after a load the test simply runs again
// against the restored ground.
class UndergroundObject2 final : public Behaviour {
public:
    static constexpr int maxHitsForReveal = 2;
    static constexpr float originHeightAboveGround = 10.0f;

    Ref<Transform> ground;           // only its world height is used; no ground, no test
    int groundLayer = 1 << 6;        // layer mask the rays may hit ("Ground")
    Vector3 size{1.0f, 1.0f, 1.0f};  // the box used when the object has no box collider

    MulticastDelegate<void()> Revealed;  // raised once, when the object is found uncovered

    void SetGround(Transform* newGround) { ground = newGround; }
    bool IsRevealed() const { return _isRevealed; }
    // The eight corners in the object's local space, upper four first; valid after Awake.
    const std::array<Vector3, 8>& CornerLocalPositions() const { return _cornerLocalPositions; }
    // How many of the eight rays hit the ground now; the test behind the reveal.
    int CountCoveredCorners() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool _isRevealed = false;
    std::array<Vector3, 8> _cornerLocalPositions{};
};
