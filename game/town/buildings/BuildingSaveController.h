#pragma once
#include <memory>

#include "game/framework/events/MulticastDelegate.h"
#include "game/town/buildings/BuildingSaveData.h"
#include "platform/engine/Behaviour.h"

class TownSaveController;

// Fills a building's record when the town saves and fetches it when the town loads; the building's own
// components rebuild themselves in their LoadCompleted handlers, three frames after LoadingCompleted.
//
// Only the buildings active below the town when its load pass collects them (two frames after the town
// starts) are loaded. A building created or first activated after that (bought at an unlock spot, or
// revealed while it was hidden at that moment) never sees LoadCompleted: its components ask
// WillBeLoaded() when they start and, when it is false, set themselves up from their defaults at once.
class BuildingSaveController : public Behaviour {
public:
    MulticastDelegate<void()> LoadCompleted;

    // The record last filled or fetched; none until then.
    const std::shared_ptr<::BuildingSaveData>& BuildingSaveData() const { return buildingSaveData; }

    // Builds a new record into BuildingSaveData(); the town stores it.
    virtual void Save() = 0;
    // Fetches this building's record from the save manager; keeps the old one when there is none.
    virtual void Load() = 0;
    // Raises LoadCompleted three frames later.
    void LoadingCompleted();

    // True while LoadCompleted is still to come: the town's load pass has not run yet and will collect
    // this building, or it has loaded it and the three frames are not over. False without a town, for a
    // building the pass left out or came before, and once LoadCompleted has been raised.
    bool WillBeLoaded() const;
    // LoadCompleted has been raised; BuildingSaveData() then holds the stored record, if there was one.
    bool IsLoadCompleted() const { return loadPass == LoadPass::Completed; }

protected:
    std::shared_ptr<::BuildingSaveData> buildingSaveData;

private:
    friend class TownSaveController;
    enum class LoadPass { NotYet, Loading, Completed, Skipped };

    void RaiseLoadCompleted();

    LoadPass loadPass = LoadPass::NotYet;
    RoutineHandle loadRoutine;
};
