/*
 * Drives the truck along a path by adding up travelled distance each frame while canMove is set.
 * The trip halts once at the exchange point, raising ExchangePointReached, and goes on when
 * SetCanMove allows it; at the end of the path the truck jumps back to its starting pose and
 * raises PathEnded. Upgrade events adjust speed, front model and bed size from the saved levels.
 * After a load, TeleportToPathPosition puts the truck back into the middle of a trip.
 */
#include "game/town/sales/SalesTruckMovementController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/town/sales/SalesBuildingData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/paths/PathCreator.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float bedGrowthPerLevel = 0.25f;
constexpr float bedAnimationDuration = 0.25f;
constexpr float shakeDuration = 0.25f;

const SalesBuildingData& Tuning() {
    // Static, so the returned reference stays valid after the call when there is no
    // GameDataManager.
    static const SalesBuildingData builtIn;
    return GameDataManager::Instance ? GameDataManager::Instance->SalesBuildingData() : builtIn;
}

int SavedLevel(UpgradeType type, UpgradeTarget* target) {
    // Level 1 is the unupgraded state: the first front model and an unchanged bed.
    if (!target || !SaveManager::Instance) return 1;
    return SaveManager::Instance->GetUpgradeLevelByUpgradeType(type, *target);
}

}  // namespace

void SalesTruckMovementController::Awake() {
    // The starting pose is what EndPath returns to. The bed's scale is kept as the base for
    // growth, so repeated adjustments do not add up.
    _initialPosition = transform().localPosition();
    _initialRotation = transform().localRotation();
    if (Transform* bed = truckBed.Get()) _truckBedInitialScale = bed->localScale();
}

void SalesTruckMovementController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &SalesTruckMovementController::OnUpgradeApplied);
}

void SalesTruckMovementController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &SalesTruckMovementController::OnUpgradeApplied);
}

void SalesTruckMovementController::OnDestroy() {
    // The shake loops without end and would not stop by itself.
    _engineShakeTween.Kill();
    _truckBackPartUpgradeSequence.Kill();
}

void SalesTruckMovementController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::SalesBuildingSellCapacity) AdjustTruckBackWithUpgrades(true);
    if (upgrade.upgradeType == UpgradeType::SalesBuildingExchangeSpeed) CalculateTruckSpeedWithUpgrades();
}

void SalesTruckMovementController::SetUpgradeTarget(UpgradeTarget& target) {
    _upgradeTarget = target;
    Log::Info("a");
}

void SalesTruckMovementController::CalculateTruckSpeedWithUpgrades() {
    const SalesBuildingData& data = Tuning();
    UpgradeTarget* target = _upgradeTarget.Get();
    _currentTruckSpeed =
        target ? Utility::GetUpgradedValue(UpgradeType::SalesBuildingExchangeSpeed, data.baseTruckSpeed,
                                           data.maxTruckSpeed, *target, true)
               : data.baseTruckSpeed;
    const int level = SavedLevel(UpgradeType::SalesBuildingExchangeSpeed, target);
    for (const Ref<GameObject>& front : truckFronts)
        if (front) front->SetActive(false);
    // Levels count from 1 and models from 0, so level 1 shows truckFronts[0]. All fronts are
    // hidden first, so a level without a model leaves none visible.
    const int index = level - 1;
    if (index >= 0 && index < static_cast<int>(truckFronts.size()) && truckFronts[index])
        truckFronts[index]->SetActive(true);
    else
        Log::Warning("SalesTruckMovementController on '" + gameObject().name +
                     "': no front model for level " + std::to_string(level));
}

void SalesTruckMovementController::AdjustTruckBackWithUpgrades(bool withAnimation) {
    const int level = SavedLevel(UpgradeType::SalesBuildingSellCapacity, _upgradeTarget.Get());
    if (level < 2) return;
    // The first level has no bumper point, so level 2 uses entry 0. The check above keeps the
    // index from going negative.
    const int index = level - 2;
    Transform* bed = truckBed.Get();
    Transform* bumper = truckBumperPartsHolder.Get();
    if (index >= static_cast<int>(truckBackBumperUpgradePoints.size()) ||
        !truckBackBumperUpgradePoints[index] || !bed || !bumper) {
        Log::Warning("SalesTruckMovementController on '" + gameObject().name +
                     "': no bed or bumper point for sell-capacity level " + std::to_string(level));
        return;
    }
    const Vector3 target = truckBackBumperUpgradePoints[index]->localPosition();
    // Growth is multiplied by the level itself: an initial z of 2 at level 3 gives 2 + 0.25 * 3 =
    // 2.75.
    const float bedZ = _truckBedInitialScale.z + bedGrowthPerLevel * static_cast<float>(level);
    // Stopped before either branch, as a sequence still running would overwrite the new size and
    // position.
    _truckBackPartUpgradeSequence.Kill();
    if (!withAnimation) {
        bed->SetLocalScale(Vector3(_truckBedInitialScale.x, _truckBedInitialScale.y, bedZ));
        bumper->SetLocalPosition(target);
        return;
    }
    // The tween callbacks run in later frames, when the transforms may be gone, so they hold Refs
    // and check them rather than keep raw pointers.
    const Ref<Transform> bedRef(bed);
    const Ref<Transform> bumperRef(bumper);
    Tween bedTween = Tweens::To<float>(
        *bed, [bedRef] { return bedRef ? bedRef->localScale().z : 0.0f; },
        [bedRef](float z) {
            if (!bedRef) return;
            Vector3 scale = bedRef->localScale();
            scale.z = z;
            bedRef->SetLocalScale(scale);
        },
        bedZ, bedAnimationDuration);
    Tween bumperTween = Tweens::To<float>(
        *bumper, [bumperRef] { return bumperRef ? bumperRef->localPosition().z : 0.0f; },
        [bumperRef](float z) {
            if (!bumperRef) return;
            Vector3 position = bumperRef->localPosition();
            position.z = z;
            bumperRef->SetLocalPosition(position);
        },
        target.z, bedAnimationDuration);
    _truckBackPartUpgradeSequence = Tweens::NewSequence();
    _truckBackPartUpgradeSequence.Append(bedTween).Join(bumperTween);
}

void SalesTruckMovementController::WaitAndMove(float delay) {
    // Replaces a start that is still pending, so the latest delay counts.
    StopRoutine(_waitAndMove);
    _waitAndMove = StartRoutine(WaitAndMoveRoutine(delay));
}

Routine SalesTruckMovementController::WaitAndMoveRoutine(float delay) {
    co_await WaitForSeconds(delay);
    canMove = true;
    StartEngineShake();
}

void SalesTruckMovementController::SetCanMove(bool value, float delay) {
    // A delay matters just for starting; stopping takes effect at once.
    if (value && delay > 0.0f) {
        WaitAndMove(delay);
        return;
    }
    canMove = value;
    if (value) StartEngineShake();
}

void SalesTruckMovementController::StartEngineShake() {
    // Ends the previous loop first, or two tweens would drive the same scale.
    _engineShakeTween.Kill();
    Transform* holder = truckFrontsHolder.Get();
    if (!holder) return;
    _engineShakeTween = Tweens::Scale(*holder, Vector3(1.05f, 1.15f, 1.0f), shakeDuration)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo);
}

float SalesTruckMovementController::PathLength() const {
    const PathCreator* path = salesTruckPath.Get();
    return path ? path->length() : 0.0f;
}

void SalesTruckMovementController::Update() {
    if (!canMove) return;
    const float length = PathLength();
    if (length <= 0.0f) {
        Log::Warning("SalesTruckMovementController on '" + gameObject().name +
                     "': no path to drive; stopped");
        canMove = false;
        return;
    }
    const float distance = _distanceTravelled + _currentTruckSpeed * Time::deltaTime();
    _distanceTravelled = distance;
    // Checked before the exchange point, so a finished trip always goes through EndPath.
    if (distance / length >= 1.0f) {
        EndPath();
        return;
    }
    // exchangePointDistanceAlongPath is a fraction of the path: 0.5 on a path of length 40 means
    // distance 20. The flag keeps the truck from halting again when it resumes, since its distance
    // is still past that point.
    if (!_exchangePointReached && distance / length >= exchangePointDistanceAlongPath) {
        ReachExchangePoint();
        return;
    }
    PlaceAtDistance(distance);
}

void SalesTruckMovementController::ReachExchangePoint() {
    Log::Info("Truck Exhange Point Reached!");
    // State is settled before the event, so a listener that sets the truck moving again is not
    // overruled afterwards.
    canMove = false;
    _exchangePointReached = true;
    ExchangePointReached.Invoke();
}

void SalesTruckMovementController::EndPath() {
    Log::Info("Truck Path Ended!");
    canMove = false;
    _engineShakeTween.Kill(true);
    // Distance, pose and flag are reset before PathEnded, so listeners find the truck home and
    // ready for another trip.
    _distanceTravelled = 0.0f;
    transform().SetLocalPosition(_initialPosition);
    transform().SetLocalRotation(_initialRotation);
    _exchangePointReached = false;
    PathEnded.Invoke();
}

void SalesTruckMovementController::PlaceAtDistance(float distance) {
    const PathCreator* path = salesTruckPath.Get();
    if (!path) return;
    Transform& self = transform();
    const Vector3 point = path->GetPointAtDistance(distance, EndOfPathInstruction::Stop);
    const Vector3 current = self.position();
    // Takes x and z from the path but keeps the truck's own height.
    self.SetPosition(Vector3(point.x, current.y, point.z));
    // The heading is sampled at an offset from the truck's position, and just its yaw is applied.
    // Stop holds the sample at the path's end when the offset goes past it.
    const Vector3 heading = Math::EulerAngles(
        path->GetRotationAtDistance(distance + distOffsetRotation, EndOfPathInstruction::Stop));
    const Vector3 own = self.eulerAngles();
    self.SetRotation(Math::Euler(own.x, heading.y, own.z));
}

void SalesTruckMovementController::TeleportToPathPosition(float lastDistanceTravelled, float exchangeTimer) {
    // A damaged save must not throw the truck off its route.
    const float length = PathLength();
    // Tested before the clamp, because std::clamp lets a NaN through.
    float distance = std::isfinite(lastDistanceTravelled) ? lastDistanceTravelled : 0.0f;
    distance = std::clamp(distance, 0.0f, std::max(length, 0.0f));
    if (distance >= length && length > 0.0f) distance = 0.0f;  // at the end it has already jumped home
    _distanceTravelled = distance;
    // With length 40 and the point at 0.5, a saved distance of 25 lies past it. A running exchange
    // timer halts the truck and raises the event again so the wait can continue; a timer of 0
    // marks the point as passed and lets it drive on. The test for a positive distance keeps a
    // truck at the start out of this branch even if the fraction is 0.
    if (distance > 0.0f && distance >= exchangePointDistanceAlongPath * length) {
        if (exchangeTimer > 0.0f) {
            ReachExchangePoint();
        } else {
            _exchangePointReached = true;
            canMove = true;
        }
    }
    PlaceAtDistance(distance);
}
