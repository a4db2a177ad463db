#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Sequence.h"

class GateLockController;
class SavableObject;
class Transform;
struct ObjectSaveData;

// A gate of the dig site beside its lock: when the lock reports Unlocked(delay) the two doors swing open
// after the delay, and once they stand open the navigation mesh is rebuilt. Keeps "isDoorOpen"; a gate
// whose lock comes back unlocked from the save opens its doors at once.
class Gate : public Behaviour {
public:
    static constexpr float doorSeconds = 1.0f;
    static constexpr float openAngle = 90.0f;  // the left hinge turns to -90 about y, the right to +90

    Ref<Transform> leftDoorHinge;
    Ref<Transform> rightDoorHinge;

    bool IsDoorOpen() const { return _isDoorOpen; }
    // Nothing when open already; the doors count as open from the moment they start to move.
    void OpenDoor();

protected:
    void Awake() override;      // finds the lock, adds the record's handlers
    void OnEnable() override;   // listens to the lock's Unlocked
    void OnDisable() override;  // removes it
    void OnDestroy() override;

private:
    void OnGateUnlocked(float delay);
    Routine WaitAndOpenDoor(float delay);
    void SetDoorsOpenAtOnce();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<GateLockController> _lock;
    Ref<GateLockController> _subscribedLock;
    Ref<SavableObject> _savable;
    Sequence _doorSequence;
    bool _isDoorOpen = false;
};
