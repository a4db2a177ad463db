#include "game/gameplay/collectables/CollectableItemsCreator.h"

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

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
            PoolManager::Instance->Despawn(record.poolType, *object);
            continue;
        }
        Transform& itemTransform = object->transform();
        itemTransform.SetParent(stack.transform(), true);
        itemTransform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        itemTransform.SetLocalPosition(stack.GetNextItemPosition());
        if (!stack.AddItem(*item)) {
            // Refused (the stack is full): an item left here would be active, parented and tracked by nobody.
            item->ResetAndDespawn();
            continue;
        }
        ++stacked;
        CollectableItemData& own = item->CollectableItemData();
        own.value = record.value;
        own.materialID = record.materialID;
        own.junkID = record.junkID;
        own.uvChannel = 0;
        if (Money* money = object->GetComponent<Money>()) money->ChangeMoneyModelWithValue();
        // A pooled instance that has started before does not start again, so its looks follow the record now.
        if (auto* changer = object->GetComponent<CollectableMaterialChanger>())
            changer->ChangeMaterial(own.materialID, 0);
        if (auto* junk = object->GetComponent<Junk>(); junk && own.junkID != JunkID::None)
            junk->SetJunkID(own.junkID);
    }
    return stacked;
}
