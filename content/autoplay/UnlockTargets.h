#pragma once
#include <optional>

#include "platform/math/Math.h"

class BuildingUnlockController;
class GateLockController;
class RewardedMoneyPile;

// What the autoplay driver needs to know of the things it pays to open and of the level's money pile,
// read fresh from the live scene: the current level's gate and the path through it, the town's unlock
// spots. Every query is safe without a level or a town; positions are world space.
class UnlockTargets {
public:
    UnlockTargets() = delete;

    // The current level's gate lock, or none.
    static GateLockController* Lock();
    static bool IsGateLocked();
    // The player holds what the lock still needs: the missing keys, or the rest of the price.
    static bool CanPayGate();
    static std::optional<Vector3> GateLockPoint();  // the lock's paying area
    // A point lies in the fenced area behind the gate.
    static bool IsBehindGate(Vector3 position);
    // Where to head for target from from: itself, or the way through the gate's opening when one of
    // them lies behind an open gate and the other does not.
    static Vector3 RouteThroughGate(Vector3 from, Vector3 target);

    // The first shown, locked spot whose remaining price the player's money covers, or none.
    static BuildingUnlockController* AffordableSpot();
    static std::optional<Vector3> SpotPoint(const BuildingUnlockController& spot);

    // The current level's pile while it is offered, or none.
    static RewardedMoneyPile* OfferedMoneyPile();
};
