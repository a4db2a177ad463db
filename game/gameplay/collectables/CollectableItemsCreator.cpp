/*
 * Turns saved records back into live pooled items on a stack and finds a place for those the stack
 * refuses. Each record takes the same path: an object is spawned, placed under the stack and
 * offered to it, then the saved data is copied onto the item and the components that show this
 * data are refreshed. A refused item goes to DropSurplus last, so it already has its saved value
 * and looks when it lands. Nothing is kept between calls.
 */
#include "game/gameplay/collectables/CollectableItemsCreator.h"

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

// The result can be smaller than the number of records: with five records, one whose pool gives
// nothing and one the stack refuses, it is 3.
int CollectableItemsCreator::CreateItems(const std::vector<CollectableItemData>& records,
                                         CollectableStack& stack) {
    if (!PoolManager::Instance) {
        if (!records.empty())
            Log::Warning("CollectableItemsCreator: no PoolManager; the saved stack is not rebuilt.");
        return 0;
    }
    int stacked = 0;
    for (const CollectableItemData& record : records) {
        GameObject* object = PoolManager::Instance->Spawn(record.poolType);
        if (!object) continue;
        CollectableItem* item = object->GetComponent<CollectableItem>();
        if (!item) {
            Log::Warning("CollectableItemsCreator: pool " + Pools::GetTypeStr(record.poolType) +
                         " gave an object without an item; record skipped.");
            // The object has already left its pool, so it goes back under the type it was spawned
            // with.
            PoolManager::Instance->Despawn(record.poolType, *object);
            continue;
        }
        Transform& itemTransform = object->transform();
        // The parent comes first because the rotation and position after it are local to the
        // stack. The slot is read before AddItem, while this item is not yet on the stack.
        itemTransform.SetParent(stack.transform(), true);
        itemTransform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        itemTransform.SetLocalPosition(stack.GetNextItemPosition());
        const bool added = stack.AddItem(*item);
        if (added) ++stacked;
        CollectableItemData& own = item->CollectableItemData();
        own.value = record.value;
        own.materialID = record.materialID;
        own.junkID = record.junkID;
        own.uvChannel = 0;
        if (Money* money = object->GetComponent<Money>()) money->ChangeMoneyModelWithValue();
        // A pooled instance that has started before does not start again, so its looks follow the record now.
        if (auto* changer = object->GetComponent<CollectableMaterialChanger>())
            changer->ChangeMaterial(own.materialID, 0);
        // Without the None check, SetJunkID would overwrite the template's kind with None while
        // the model on show stayed the same.
        if (auto* junk = object->GetComponent<Junk>(); junk && own.junkID != JunkID::None)
            junk->SetJunkID(own.junkID);
        // More saved than the capacity holds now (lower tuning, a lost upgrade): the surplus is the
        // player's all the same, so it lies beside the owner and is saved with the town from now on.
        if (!added) DropSurplus(*item, stack);
    }
    return stacked;
}

// With the owner at x 10 and z 5, the item lands at x 10.6 to 11.4 and z 4.6 to 5.4, half a metre
// above the owner's height.
void CollectableItemsCreator::DropSurplus(CollectableItem& item, CollectableStack& stack) {
    const Vector3 owner = stack.transform().position();
    const Vector2 offset = Random::insideUnitCircle() * surplusScatterRadius;
    item.transform().SetParent(nullptr, true);
    item.transform().SetPosition(
        Vector3(owner.x + surplusDistance + offset.x, owner.y + 0.5f, owner.z + offset.y));
    CollectionBehaviour::DropLoose(item);
    SavableObject* savable = item.gameObject().GetComponent<SavableObject>();
    TownController* town = TownController::Instance.Get();
    TownSaveController* townSave = town ? town->TownSaveController() : nullptr;
    if (SaveStateController* scope = townSave ? townSave->SaveStateController() : nullptr; scope && savable)
        scope->AddSavableObject(*savable);
    Log::Warning("CollectableItemsCreator: the saved stack of '" + stack.gameObject().name +
                 "' holds more than its capacity; '" + item.gameObject().name + "' lies beside it");
}
