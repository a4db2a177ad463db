/*
 * Turns the savable objects of one scope into a list of records and rebuilds the scope from such a
 * list. SaveData refreshes objectSaveData from the live entries of currentSavableObjects; LoadData
 * goes the other way, matching pre-placed records by guid and re-creating the rest through
 * objectSpawnInfos. The pre-placed list has to be set before LoadData, since a pre-placed record
 * without a match there is skipped. Between the two, AddSavableObject and RemoveSavableObject
 * decide which objects the next SaveData records.
 */
#include "game/framework/save/SaveStateController.h"

#include <algorithm>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// An empty Ref and an object already marked for destruction both count as gone.
bool IsLive(const Ref<SavableObject>& object) {
    const SavableObject* live = object.Get();
    return live != nullptr && !live->isMarkedForDestruction();
}

}  // namespace

void SaveStateController::SaveData() {
    // Must come first: the loop below dereferences every entry unchecked, and the empty test has
    // to count live objects only.
    std::erase_if(currentSavableObjects, [](const Ref<SavableObject>& object) { return !IsLive(object); });
    if (currentSavableObjects.empty()) {
        // Keeping every previous record would bring back, on the next load, items that left the scope
        // since (a stacked dirt item would be both loose and in the stack). Static pre-placed records
        // stay: those objects stay anyway, and a non-empty list keeps the load from resetting the scope.
        std::erase_if(objectSaveData,
                      [](const ::ObjectSaveData& record) { return !(record.isPreplaced && record.isStatic); });
        return;
    }
    objectSaveData.clear();
    objectSaveData.reserve(currentSavableObjects.size());
    for (const Ref<SavableObject>& object : currentSavableObjects) {
        // The record pushed next is the object's own, so it has to be refreshed before it is
        // copied.
        object->Save();
        objectSaveData.push_back(object->objectSaveData);
    }
}

void SaveStateController::LoadData(const std::vector<::ObjectSaveData>& records) {
    std::vector<::ObjectSaveData> loaded = records;  // records may be our own list
    objectSaveData = std::move(loaded);
    currentSavableObjects.clear();

    // No records means nothing to restore, so every live pre-placed object stays. Without this
    // return the last pass would destroy the non-static ones.
    if (objectSaveData.empty()) {
        for (const Ref<SavableObject>& object : prePlacedSavableObjects)
            if (IsLive(object)) currentSavableObjects.push_back(object);
        return;
    }

    std::vector<const SavableObject*> loadedPrePlaced;
    for (const ::ObjectSaveData& record : objectSaveData) {
        if (record.isPreplaced) {
            SavableObject* object = FindPrePlaced(record.guid);
            // The unmatched record stays in objectSaveData until the next SaveData rebuilds or
            // filters that list.
            if (!object) continue;
            // The first record for a guid wins; loading a second would also list the object twice.
            if (std::find(loadedPrePlaced.begin(), loadedPrePlaced.end(), object) != loadedPrePlaced.end()) {
                Log::Warning("SaveStateController on '" + name() + "': a second record for '" +
                             object->name() + "' (guid " + record.guid + ") is skipped");
                continue;
            }
            loadedPrePlaced.push_back(object);
            object->Load(record);
            currentSavableObjects.emplace_back(object);
            continue;
        }

        const ObjectIDSpawnInfoEntry* entry = FindSpawnInfo(record.objectSpawnID);
        if (!entry) continue;
        GameObject* spawned = CreateSpawned(*entry, record);
        if (!spawned) continue;
        SavableObject* object = spawned->GetComponent<SavableObject>();
        if (!object) {
            Log::Warning("SaveStateController on '" + name() + "': '" + spawned->name +
                         "' made for spawn id '" + record.objectSpawnID +
                         "' has no SavableObject; it is not loaded");
            continue;
        }
        object->Load(record);
        currentSavableObjects.emplace_back(object);
    }

    // Settles pre-placed objects by absence. With static A, non-static B and C, and a record for B
    // alone, A and B end up current and C is destroyed.
    for (const Ref<SavableObject>& prePlaced : prePlacedSavableObjects) {
        SavableObject* object = prePlaced.Get();
        if (!IsLive(prePlaced)) continue;
        if (object->objectSaveData.isStatic) {
            // A static object that had a record was already added by the loop above.
            if (!IsCurrent(*object)) currentSavableObjects.push_back(prePlaced);
            continue;
        }
        if (std::find(loadedPrePlaced.begin(), loadedPrePlaced.end(), object) != loadedPrePlaced.end())
            continue;
        Log::Info("SaveStateController on '" + name() + "': removing pre-placed '" + object->name() +
                  "', gone before the last save");
        Destroy(object->gameObject());
    }
}

// A template takes precedence over the pool. On null the caller skips the record and goes on with
// the next.
GameObject* SaveStateController::CreateSpawned(const ObjectIDSpawnInfoEntry& entry,
                                               const ::ObjectSaveData& record) {
    if (entry.objectTemplate)
        return &Instantiate(*entry.objectTemplate, record.position, record.rotation, transform());
    if (!PoolManager::Instance) {
        Log::Error("SaveStateController on '" + name() + "': no PoolManager to re-create '" +
                   record.objectSpawnID + "'; the record is skipped");
        return nullptr;
    }
    return PoolManager::Instance->Spawn(entry.poolType, record.position, record.rotation, &transform());
}

void SaveStateController::AddSavableObject(SavableObject& object) {
    // An object already current also keeps its present parent.
    if (IsCurrent(object)) return;
    currentSavableObjects.emplace_back(object);
    object.transform().SetParent(transform(), true);
}

// Only drops the reference: the object is neither destroyed nor reparented, and an object that is
// not listed changes nothing.
void SaveStateController::RemoveSavableObject(SavableObject& object) {
    std::erase_if(currentSavableObjects,
                  [&](const Ref<SavableObject>& current) { return current == &object; });
}

void SaveStateController::SetPrePlacedSavableObjects(std::vector<Ref<SavableObject>> list) {
    prePlacedSavableObjects = std::move(list);
}

bool SaveStateController::IsCurrent(const SavableObject& object) const {
    return std::any_of(currentSavableObjects.begin(), currentSavableObjects.end(),
                       [&](const Ref<SavableObject>& current) { return current.Get() == &object; });
}

// A destroyed object is treated as not found, even when its guid matches.
SavableObject* SaveStateController::FindPrePlaced(const std::string& guid) const {
    for (const Ref<SavableObject>& object : prePlacedSavableObjects)
        if (IsLive(object) && object->GetGuid() == guid) return object.Get();
    return nullptr;
}

// The first match wins; the pointer leads into objectSpawnInfos, so it must not outlive a change
// to that list.
const ObjectIDSpawnInfoEntry* SaveStateController::FindSpawnInfo(const std::string& objectSpawnID) const {
    for (const ObjectIDSpawnInfoEntry& entry : objectSpawnInfos)
        if (entry.objectSpawnID == objectSpawnID) return &entry;
    return nullptr;
}
