/*
 * Finds what the player can pay to open and how to walk through the gate. The gate queries go
 * through Lock, which remembers its last search, while unlock spots and the money pile are
 * searched for at each call. Payment checks compare the saved keys or money with what is still
 * owed, not with the full price, and also demand a visible paying area. RouteThroughGate keeps no
 * state of its own, so it has to be asked again as the walker moves.
 */
#include "content/autoplay/UnlockTargets.h"

#include <cmath>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RewardedMoneyPile.h"
#include "game/flow/gates/GateKeyLockController.h"
#include "game/flow/gates/GateMoneyLockController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/takers/MoneyCollectableTaker.h"
#include "game/town/TownController.h"
#include "game/town/buildings/BuildingUnlockController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"

namespace {

// The fenced area in the gate's own space: behind it (+z), as wide as the fence.
constexpr float areaHalfWidth = 5.0f;
constexpr float areaDepth = 12.0f;
constexpr float throughGate = 2.0f;  // metres before and behind the opening the route passes

DigForTreasureLevel* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
}

int Money() {
    const SaveManager* save = SaveManager::Instance.Get();
    return save ? save->GetCurrentCurrencyAmount() : 0;
}

}  // namespace

GateLockController* UnlockTargets::Lock() {
    // Asked every frame: the level is searched once, when it changes.
    static Ref<DigForTreasureLevel> searchedLevel;
    // A level without a lock is remembered as well, so it is not searched again either; a lock
    // added to the same level after the search is not picked up until the level changes.
    static Ref<GateLockController> lock;
    DigForTreasureLevel* level = CurrentLevel();
    if (!level) return nullptr;
    if (searchedLevel.Get() != level) {
        searchedLevel = level;
        lock = level->gameObject().GetComponentInChildren<GateLockController>();
    }
    return lock.Get();
}

bool UnlockTargets::IsGateLocked() {
    const GateLockController* lock = Lock();
    return lock && !lock->IsUnlocked();
}

bool UnlockTargets::CanPayGate() {
    const GateLockController* lock = Lock();
    const SaveManager* save = SaveManager::Instance.Get();
    // A lock whose paying area is hidden counts as not payable, since there is nowhere to stand to
    // pay.
    if (!lock || lock->IsUnlocked() || !save || !GateLockPoint()) return false;
    // What was already paid in is subtracted: a lock asking 10 keys that holds 4 needs 6 more, so
    // 6 saved keys are enough.
    if (const auto* keys = dynamic_cast<const GateKeyLockController*>(lock))
        return save->GetGateKeyAmount() >= keys->unlockGateKeyAmount - keys->CurrentGateKeyAmount();
    if (const auto* money = dynamic_cast<const GateMoneyLockController*>(lock))
        return Money() >= money->unlockPrice - money->CurrentMoneySpent();
    // A lock of some other kind is treated as not payable.
    return false;
}

std::optional<Vector3> UnlockTargets::GateLockPoint() {
    const GateLockController* lock = Lock();
    const PlayerInteractionArea* area = lock ? lock->playerInteractionArea.Get() : nullptr;
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

bool UnlockTargets::IsBehindGate(Vector3 position) {
    const GateLockController* lock = Lock();
    if (!lock) return false;
    // Working in the gate's space makes the test hold for a gate turned any way. Height is ignored
    // and the borders are outside: local x 2, z 3 is behind the gate, while z 0, z 12 or x 5 is
    // not.
    const Vector3 local = lock->transform().InverseTransformPoint(position);
    return local.z > 0.0f && local.z < areaDepth && std::abs(local.x) < areaHalfWidth;
}

Vector3 UnlockTargets::RouteThroughGate(Vector3 from, Vector3 target) {
    const GateLockController* lock = Lock();
    // While the gate is locked there is no way through, so the target is returned unchanged even
    // if it lies behind.
    if (!lock || !lock->IsUnlocked()) return target;
    const bool fromInside = IsBehindGate(from);
    if (fromInside == IsBehindGate(target)) return target;
    const Transform& gate = lock->transform();
    const Vector3 local = gate.InverseTransformPoint(from);
    // Line up with the opening on this side first, then walk straight through it.
    const float side = fromInside ? 1.0f : -1.0f;
    // Multiplying by side makes the distance positive on the starting side. From local x 3, z -5
    // the value is 5 and the offset 3, so the walker first heads for x 0, z -2. Within a metre of
    // the gate line lining up is skipped.
    if (local.z * side > 1.0f && std::abs(local.x) > 0.6f)
        return gate.TransformPoint(Vector3(0.0f, 0.0f, side * throughGate));
    // From x 0, z -2 this gives z 2, past the opening. Once the walker is behind the gate, both
    // ends are on one side and the earlier check returns the target itself.
    if (local.z * side > -1.0f) return gate.TransformPoint(Vector3(0.0f, 0.0f, -side * throughGate));
    // Reached from beside or beyond the fenced area, a metre or more past the gate line, such as
    // local x 7, z 4.
    return target;
}

BuildingUnlockController* UnlockTargets::AffordableSpot() {
    const TownController* town = TownController::Instance.Get();
    if (!town) return nullptr;
    for (BuildingUnlockController* spot :
         town->gameObject().GetComponentsInChildren<BuildingUnlockController>()) {
        if (spot->IsBuildingUnlocked() || !SpotPoint(*spot) || !spot->moneyTaker ||
            !spot->moneyTaker->canTake)
            continue;
        const int remaining = spot->moneyTaker->RemainingAmount();
        // A spot with nothing left to pay is passed over even if it is not unlocked yet. The first
        // match in hierarchy order wins, not the cheapest.
        if (remaining > 0 && Money() >= remaining) return spot;
    }
    return nullptr;
}

std::optional<Vector3> UnlockTargets::SpotPoint(const BuildingUnlockController& spot) {
    const PlayerInteractionArea* area = spot.playerInteractionArea.Get();
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

RewardedMoneyPile* UnlockTargets::OfferedMoneyPile() {
    DigForTreasureLevel* level = CurrentLevel();
    RewardedMoneyPile* pile =
        level ? level->gameObject().GetComponentInChildren<RewardedMoneyPile>() : nullptr;
    // One pile is looked at per level; if it is not on offer, no other is tried.
    return pile && pile->IsOffered() ? pile : nullptr;
}
