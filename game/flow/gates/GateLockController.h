#pragma once
#include <functional>
#include <string_view>

#include "game/framework/events/MulticastDelegate.h"
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"

class Animator;
class GameObject;
class GateLock;
class PlayerInteractionArea;
class SavableObject;
class Transform;
struct ObjectSaveData;

// The lock of a gate: the player pays it by standing in its area, and it reports Unlocked(delay) to its
// gate once the last unit has landed. The unlock plays the lock's effect; 1.5 s later the lock and the
// barrier that keeps characters out of the area behind the gate go away. Kinds say what is paid (keys,
// money) and keep their state in their object's record.
class GateLockController : public Behaviour {
public:
    static constexpr float lockRemovalDelay = 1.5f;  // seconds from the unlock to the lock and barrier going
    static constexpr float doorOpenDelay = 1.0f;     // what Unlocked carries
    static constexpr float unitSpawnHeight = 1.0f;   // above the player's position
    static constexpr float flightSeconds = 0.5f;     // each of a unit's two legs
    static constexpr float riseMin = 5.0f;
    static constexpr float riseMax = 7.0f;

    Ref<GateLock> gateLock;
    Ref<PlayerInteractionArea> playerInteractionArea;
    Ref<GameObject> nonWalkableArea;  // the barrier

    // Heard by the gate on the same object: the seconds before its doors open.
    MulticastDelegate<void(float)> Unlocked;

    bool IsUnlocked() const { return _isUnlocked; }
    void InvokeUnlockedEvent(float delay) { Unlocked.Invoke(delay); }

protected:
    void Awake() override;      // the lock's animator, the record's handlers
    void OnDestroy() override;  // removes the handlers

    // The player standing in the area, or none.
    GameObject* PlayerObject() const;
    void SetShake(bool shaking);
    // With animation: "Unlock", the lock's effect, GateUnlocked, and the lock and barrier gone 1.5 s later.
    // Without (a restored lock): both gone at once, no GateUnlocked, and the navigation mesh rebuilt
    // without the barrier. Then the lock counts as unlocked and its area is off.
    void UnlockActions(bool withAnim);
    // The landing of the last unit opens it once: Unlocked(1) and the GateUnlocked milestone.
    void UnlockWhenPaid();
    // A pooled unit from poolType flies from above the player up to a random height over the player, then
    // to point; landed, it goes back to its pool and landed runs.
    void FlyUnit(Pools::Types poolType, Transform* point, float delay, bool randomTurn,
                 std::function<void()> landed);

    // The kind's paid amount under its own key, and its restore; RestorePaid says whether all is paid.
    virtual std::string_view PaidKey() const = 0;
    virtual int PaidAmount() const = 0;
    virtual bool RestorePaid(int paid) = 0;

    bool _isUnlocked = false;

private:
    // "isUnlocked" and the paid amount. A lock saved unlocked, or with everything paid while the last
    // units were still in the air, comes back unlocked without its animation.
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);
    Routine WaitAndDisableLock();
    void DisableLockAndBarrier();

    Ref<Animator> _gateAnimator;
    Ref<SavableObject> _savable;
};
