/*
 * Spawns money from the pool and places it on a stack. Both public methods go through AddMoney,
 * which either returns an item the stack has accepted or gives the spawned object back and returns
 * null. They differ in how they split the value: one item per unit, or one per denomination.
 */
#include "game/gameplay/collectables/MoneyStackCreator.h"

#include "game/framework/pool/PoolManager.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

CollectableItem* MoneyStackCreator::AddMoney(CollectableStack& stack, int denomination) {
    if (!PoolManager::Instance) return nullptr;
    GameObject* object = PoolManager::Instance->Spawn(Pools::Types::Money);
    if (!object) return nullptr;
    CollectableItem* item = object->GetComponent<CollectableItem>();
    if (!item) {
        // Without a CollectableItem there is no ResetAndDespawn to call, so the object goes back
        // through the pool directly.
        PoolManager::Instance->Despawn(Pools::Types::Money, *object);
        return nullptr;
    }
    Transform& itemTransform = object->transform();
    // The parent comes first because the local position and rotation below are relative to the
    // stack.
    itemTransform.SetParent(stack.transform(), true);
    // The slot is read before AddItem, while the next free position is still the one meant for
    // this item.
    itemTransform.SetLocalPosition(stack.GetNextItemPosition());
    itemTransform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Zero counts as a real denomination; only a negative one leaves the value alone.
    if (denomination >= 0) item->CollectableItemData().SetValue(denomination);
    if (!stack.AddItem(*item)) {
        Log::Warning("MoneyStackCreator: money pile of '" + gameObject().name +
                     "' is full; a note went back.");
        item->ResetAndDespawn();
        return nullptr;
    }
    return item;
}

void MoneyStackCreator::CreateMoneysToStack(CollectableStack& stack, int value) {
    for (int i = 0; i < value; ++i)
        if (!AddMoney(stack, -1)) break;  // a full pile refuses the rest too
}

void MoneyStackCreator::CreateMoneysToStackWithMoneyCalculator(CollectableStack& stack, int value) {
    // The item's value changes after spawning, so its banknote model has to be refreshed to match.
    for (int denomination : Utility::CalculateMoney(value)) {
        if (CollectableItem* item = AddMoney(stack, denomination))
            if (Money* money = item->gameObject().GetComponent<Money>()) money->ChangeMoneyModelWithValue();
    }
}
