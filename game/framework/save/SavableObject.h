#pragma once
#include <string>

#include "game/framework/events/Delegate.h"
#include "game/framework/events/MulticastDelegate.h"
#include "game/framework/save/ObjectSaveData.h"
#include "platform/engine/Behaviour.h"

// Marks a scene object whose state survives a restart. It holds the object's one record; the object's
// other components add their named values to it on Saving and read them back on Loading.
//
// Components subscribe to both notifications when they are created (Awake), so every load reaches them;
// one that is destroyed alone removes its handlers in its OnDestroy.
class SavableObject final : public Behaviour {
public:
    using SavingHandler = Delegate<void(ObjectSaveData&)>;
    using LoadingHandler = Delegate<void(const ObjectSaveData&)>;

    // The object's record; for objects placed in content it is authored with them (guid, flags, spawn id,
    // wait frames).
    ObjectSaveData objectSaveData;

    MulticastDelegate<void(ObjectSaveData&)> Saving;         // handlers write their keys into the record
    MulticastDelegate<void(const ObjectSaveData&)> Loading;  // handlers read their keys back

    // Writes the current world position and rotation into the record, then raises Saving with it.
    void Save();
    // The record becomes the object's own; numOfFramesWaitingBeforeLoad frames later Loading is raised
    // with it (0 or less: at once, inside Load). A load handed to an inactive object waits until the object
    // is active again, and one whose wait was cut off by a deactivation starts its wait over on the next
    // activation, so a record is never left unread. A second Load replaces a wait still running.
    void Load(const ObjectSaveData& record);
    bool IsLoadPending() const { return loadPending; }

    const std::string& GetGuid() const { return objectSaveData.guid; }
    // Developer menu entry "Generate GUID": a fresh guid for the record.
    void GenerateNewGUID() { objectSaveData.CreateGUID(); }

protected:
    void OnEnable() override;

private:
    void StartLoadWait();
    Routine WaitAndRaiseLoading(int frames);
    void RaiseLoading();

    RoutineHandle loadWait;
    bool loadPending = false;  // a record was handed over and Loading has not been raised for it yet
};
