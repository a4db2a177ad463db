#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/save/GenericKeyValuePair.h"
#include "platform/math/Math.h"

// The saved state of one scene object: identity, pose and the named values its components add.
struct ObjectSaveData {
    std::string guid;           // identity of a pre-placed object; fresh for every constructed record
    std::string objectSpawnID;  // key into the scope's spawn table, for spawned objects
    bool isPreplaced = false;   // part of the scope's content rather than spawned during play
    bool isStatic = false;      // pre-placed and never removed during play
    Vector3 position{0.0f, 0.0f, 0.0f};           // world space, at the last save
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world space, at the last save
    int numOfFramesWaitingBeforeLoad = 1;         // frames between being handed the record and reading it
    std::vector<GenericKeyValuePair> genericValues;

    ObjectSaveData() { CreateGUID(); }

    // Keys compare by exact (ordinal) equality.
    bool IsKeyExists(std::string_view key) const;
    // The value of the first pair with that key; null when there is none. Valid until the list changes.
    const GenericKeyValuePair::AnyValue* GetValueByKey(std::string_view key) const;
    // Appends without looking for the key: callers test IsKeyExists first.
    void AddGenericValue(std::string key, GenericKeyValuePair::AnyValue value);
    // Sets the first pair with that key; nothing when there is none.
    void ChangeGenericValue(std::string_view key, GenericKeyValuePair::AnyValue value);
    // What a saving component wants: the pair's value changed when the key is there, else a new pair.
    void SetGenericValue(std::string_view key, GenericKeyValuePair::AnyValue value);
    // A fresh GUID text: 32 lower-case hex digits grouped 8-4-4-4-12.
    void CreateGUID();

    bool operator==(const ObjectSaveData&) const = default;
};
