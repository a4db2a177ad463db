#pragma once
#include "platform/engine/Behaviour.h"

namespace VelkStack {
class CollectableStack;
}
class CollectableItem;

// Fills a money pile with pooled money items (pool Money), each on the stack's next slot.
class MoneyStackCreator final : public Behaviour {
public:
    // value items, each keeping the value it was spawned with (1 for a reset item).
    void CreateMoneysToStack(VelkStack::CollectableStack& stack, int value);
    // One item per denomination of Utility::CalculateMoney(value), largest first, each worth its note.
    void CreateMoneysToStackWithMoneyCalculator(VelkStack::CollectableStack& stack, int value);

private:
    // Spawns and places one item; null when there is no pool. denomination < 0 keeps the item's value.
    // An item the full pile refuses goes back to its pool (logged) rather than lying there untracked.
    CollectableItem* AddMoney(VelkStack::CollectableStack& stack, int denomination);
};
