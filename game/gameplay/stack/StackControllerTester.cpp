/*
 * Turns a key press into an item type in Update and passes it to PutIn or TakeOut, which both work
 * on the stack that Awake looked up. PutIn clones the first template of that type, parents it
 * here, flies it to the next slot and registers it without waiting for the flight. TakeOut goes
 * the other way: it detaches the item, flies it off and destroys it on arrival.
 */
#include "game/gameplay/stack/StackControllerTester.h"

#include <optional>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float flightSeconds = 0.5f;
}

void StackControllerTester::Awake() {
    stack = gameObject().GetComponent<CollectableStack>();
}

void StackControllerTester::Update() {
    // One key counts per frame, in the order A, S, D: with A and S pressed together only dirt is
    // chosen.
    std::optional<::CollectableItemType> picked;
    if (Input::GetKeyDown(KeyCode::A))
        picked = ::CollectableItemType::Dirt;
    else if (Input::GetKeyDown(KeyCode::S))
        picked = ::CollectableItemType::Gem;
    else if (Input::GetKeyDown(KeyCode::D))
        picked = ::CollectableItemType::Ingot;
    if (!picked || !stack) return;
    if (Input::GetKey(KeyCode::LeftShift))
        TakeOut(*picked);
    else
        PutIn(*picked);
}

void StackControllerTester::TakeOut(::CollectableItemType type) {
    if (!stack->IsItemTypeExists(type)) return;
    CollectableItem* item = stack->GetLastItemByTypes({type}, true);
    if (!item) return;
    Transform& moved = item->transform();
    Tweens::KillAll(moved);
    moved.SetParent(nullptr);
    // With no destruction point the item stays where it is for flightSeconds and is then
    // destroyed.
    const Vector3 target = itemDestructionPoint ? itemDestructionPoint->position() : moved.position();
    const Ref<GameObject> object(item->gameObject());
    Tweens::Move(moved, target, flightSeconds).OnComplete([object] { Destroy(object); });
}

void StackControllerTester::PutIn(::CollectableItemType type) {
    if (!stack->HasCapacity()) return;
    for (const ItemTemplate& entry : items) {
        if (entry.type != type) continue;
        const Vector3 start = itemCreationPoint ? itemCreationPoint->position() : transform().position();
        GameObject& copy = Instantiate(entry.itemTemplate, start, Quaternion());
        CollectableItem* item = copy.GetComponent<CollectableItem>();
        if (!item) {
            Destroy(copy);
            return;
        }
        copy.transform().SetParent(transform());
        // LocalMove needs the parent set first, and the slot is asked for before AddItem, while it
        // is still the place this item will fill.
        Tweens::LocalMove(copy.transform(), stack->GetNextItemPosition(), flightSeconds);
        stack->AddItem(*item);
        return;
    }
}
