#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/framework/pool/PoolTypes.h"
#include "game/framework/save/ObjectSaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class SavableObject;

// How a scope re-creates one kind of spawned object: from the template when there is one, else from
// the pool of poolType.
struct ObjectIDSpawnInfoEntry {
    std::string objectSpawnID;
    Pools::Types poolType = Pools::Types::Dirt;
    std::optional<Template> objectTemplate;
};

// One save scope (the current level, the town): knows the scope's savable objects, builds the list of
// their records when asked and, on load, re-creates spawned objects from the spawn table and matches
// pre-placed ones by guid. Objects that join the scope are parented under this component's object.
//
// The record list is held by value; the scope's owner hands it to SaveManager after SaveData and passes
// the stored list to LoadData. Main thread only.
class SaveStateController final : public Component {
public:
    std::vector<ObjectIDSpawnInfoEntry> objectSpawnInfos;     // authored spawn table
    std::vector<Ref<SavableObject>> prePlacedSavableObjects;  // authored: the scope's content

    // The record list last built or last loaded.
    const std::vector<::ObjectSaveData>& ObjectSaveData() const { return objectSaveData; }
    // The objects that belong to the scope now, in the order they are saved.
    const std::vector<Ref<SavableObject>>& CurrentSavableObjects() const { return currentSavableObjects; }

    // With no current object nothing happens (the previous records stay); else the list is rebuilt from
    // each current object's Save, in order. Objects destroyed without leaving the scope are dropped.
    void SaveData();
    // Re-creates the scope from records: an empty list keeps every pre-placed object as it is; otherwise
    // pre-placed records load their object (matched by guid), spawned records re-create theirs, static
    // pre-placed objects stay, and non-static pre-placed objects without a record are destroyed (they
    // were removed during play before the last save). Unknown guids and spawn ids are skipped.
    void LoadData(const std::vector<::ObjectSaveData>& records);

    // An object that joined the scope during play: appended once and parented under the scope.
    void AddSavableObject(SavableObject& object);
    // An object that left the scope (stacked, collected, sent away).
    void RemoveSavableObject(SavableObject& object);
    void SetPrePlacedSavableObjects(std::vector<Ref<SavableObject>> list);

private:
    bool IsCurrent(const SavableObject& object) const;
    SavableObject* FindPrePlaced(const std::string& guid) const;
    const ObjectIDSpawnInfoEntry* FindSpawnInfo(const std::string& objectSpawnID) const;
    GameObject* CreateSpawned(const ObjectIDSpawnInfoEntry& entry, const ::ObjectSaveData& record);

    std::vector<::ObjectSaveData> objectSaveData;
    std::vector<Ref<SavableObject>> currentSavableObjects;
};
