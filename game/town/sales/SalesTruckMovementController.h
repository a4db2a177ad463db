#pragma once
#include <vector>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class GameObject;
class PathCreator;
class Transform;
class Upgrade;
class UpgradeTarget;

// Drives the sales truck along its path: out to the exchange point, where it waits for the building to
// swap the load for money, on to the path's end, then straight back to its place at the building. Speed
// and front model follow the exchange-speed upgrade, the bed length the sell-capacity upgrade.
class SalesTruckMovementController : public Behaviour {
public:
    Ref<PathCreator> salesTruckPath;
    float exchangePointDistanceAlongPath = 0.5f;  // fraction of the path length (0 to 1)
    bool canMove = false;                         // advances only while set
    float distOffsetRotation = 0.0f;              // how far ahead the path's heading is sampled
    Ref<Transform> truckBumperPartsHolder;
    Ref<Transform> truckBed;
    std::vector<Ref<Transform>> truckBackBumperUpgradePoints;  // sell-capacity levels 2 and up
    std::vector<Ref<GameObject>> truckFronts;                  // one per exchange-speed level, from 1
    Ref<Transform> truckFrontsHolder;

    // Set by the sales building's trip state.
    MulticastDelegate<void()> PathEnded;
    MulticastDelegate<void()> ExchangePointReached;

    float DistanceTravelled() const { return _distanceTravelled; }
    float CurrentTruckSpeed() const { return _currentTruckSpeed; }
    bool IsExchangePointReached() const { return _exchangePointReached; }
    bool IsEngineShaking() const { return _engineShakeTween.IsActive(); }

    void SetUpgradeTarget(UpgradeTarget& target);
    void CalculateTruckSpeedWithUpgrades();
    void AdjustTruckBackWithUpgrades(bool withAnimation);

    // canMove is set and the engine shakes after delay seconds of game time.
    void WaitAndMove(float delay);
    // With value and a positive delay: WaitAndMove(delay); otherwise at once.
    void SetCanMove(bool value, float delay);
    void StartEngineShake();

    // Puts the truck back on its path where a save left it (at distance 0 too: the path's start is its
    // place at the building). Past the exchange point it waits there again when exchangeTimer is above 0,
    // else it drives on at once.
    void TeleportToPathPosition(float lastDistanceTravelled, float exchangeTimer);
    // Editor action: TeleportToPathPosition(10, 0). Play never calls it.
    void TeleportToPathPositionTest() { TeleportToPathPosition(10.0f, 0.0f); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnUpgradeApplied(const Upgrade& upgrade);
    Routine WaitAndMoveRoutine(float delay);
    float PathLength() const;
    void ReachExchangePoint();
    void EndPath();
    void PlaceAtDistance(float distance);

    float _currentTruckSpeed = 0.0f;  // path length units per second
    Vector3 _initialPosition{0.0f};
    Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _distanceTravelled = 0.0f;
    bool _exchangePointReached = false;
    Vector3 _truckBedInitialScale{1.0f};
    Sequence _truckBackPartUpgradeSequence;
    Tween _engineShakeTween;
    Ref<UpgradeTarget> _upgradeTarget;
    RoutineHandle _waitAndMove;
};
