#pragma once
#include <vector>

#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class BuildingSaveController;
class SaveStateController;

// Saves and restores the town's loose objects and its buildings' records; one saver of the save barrier.
class TownSaveController : public Behaviour {
public:
    // Appended unless listed; not loaded.
    void AddBuildingSaveController(BuildingSaveController& controller);
    const std::vector<Ref<BuildingSaveController>>& BuildingSaveControllers() const {
        return buildingSaveControllers;
    }
    // The save scope of the town's savable objects.
    ::SaveStateController* SaveStateController() const { return saveStateController.Get(); }
    // The load pass has collected the building save controllers (two frames after the town started).
    bool HasCollectedBuildingSaveControllers() const { return collected; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SaveTown();
    void OnBuildingRevealed(BuildingID buildingID);

    std::vector<Ref<BuildingSaveController>> buildingSaveControllers;
    Ref<::SaveStateController> saveStateController;
    bool countedIn = false;
    bool townObjectsLoaded = false;  // until then a save keeps the stored town objects
    bool collected = false;
};
