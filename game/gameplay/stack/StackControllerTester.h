#pragma once
#include <vector>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class Transform;
namespace VelkStack {
class CollectableStack;
}

// Developer test scenes only: A, S and D add a dirt, gem or ingot copy flown from the creation point to
// the next slot; with left Shift held they take the top item of that type out and fly it to the
// destruction point, where it is destroyed. Sits on the stack's object.
class StackControllerTester : public Behaviour {
public:
    struct ItemTemplate {
        ::CollectableItemType type{};
        Template itemTemplate;  // its root carries the CollectableItem
    };

    std::vector<ItemTemplate> items;
    Ref<Transform> itemCreationPoint;
    Ref<Transform> itemDestructionPoint;

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeOut(::CollectableItemType type);
    void PutIn(::CollectableItemType type);

    Ref<VelkStack::CollectableStack> stack;
};
