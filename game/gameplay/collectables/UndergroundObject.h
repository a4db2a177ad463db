#pragma once
#include <array>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Collider;
class SavableObject;
struct ObjectSaveData;

// The older buried-object test, by penetration depth into the ground: revealed once the object's collider
// barely overlaps the nearest ground collider. Unlike UndergroundObject2 it saves its revealed state.
class UndergroundObject final : public Behaviour {
public:
    static constexpr float probeRadius = 0.2f;
    static constexpr int groundMask = 1 << 6;

    float distDiffForSeperation = 0.02f;  // largest squared penetration that counts as dug free

    MulticastDelegate<void()> Revealed;  // on the test passing, or a saved revealed state loading

    bool IsRevealed() const { return _isRevealed; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Reveal();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    bool _isRevealed = false;
    Ref<Collider> ownCollider;
    Ref<SavableObject> savable;
    std::array<Collider*, 10> buffer{};  // filled and read within one step
};
