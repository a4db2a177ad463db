#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class PlayerInteractionArea;

namespace VelkStack {
class CollectableStack;
}

// A developer pile for test scenes: fills its stack from a pool when it starts, then hands the top items
// to the player standing in its area, faster the longer the player stays (1, 2, then 3 items a frame).
class StackCreator : public Behaviour {
public:
    Pools::Types stackItemType{};  // pool the items come from
    Ref<PlayerInteractionArea> pia;
    int stackInitialAmount = 0;

    static constexpr float twoItemsAfter = 0.5f;    // seconds of hold time
    static constexpr float threeItemsAfter = 1.0f;  // seconds of hold time

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<VelkStack::CollectableStack> _stack;  // the first stack on this object or below it
    float _holdTimer = 0.0f;                  // seconds the player has stood here while items were left
};
