#pragma once
#include "game/framework/util/IResetable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class Collider;
class CollectableItem;
class Rigidbody;
class SavableObject;
class UndergroundObject2;
struct ObjectSaveData;

// The item's rigid body and collider: off (kinematic, still, collider off) from creation and whenever the
// item is collected or reset; on when a building or spawner drops it loose or the ground uncovers it.
class CollectablePhysicsController final : public Behaviour, public IResetable {
public:
    static constexpr float revealImpulse = 12.0f;  // straight up, when dug free

    Rigidbody* CollectableRigidbody() const { return body.Get(); }
    Collider* CollectableCollider() const { return collider.Get(); }

    void ActivatePhysics();       // collider on, body dynamic
    void ResetObject() override;  // body kinematic, both velocities zero, collider off
    void ResetVelocity();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCollecting(CollectableItem& item);
    void OnRevealed();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Ref<CollectableItem> item;
    Ref<UndergroundObject2> undergroundObject;
    Ref<SavableObject> savable;
};
