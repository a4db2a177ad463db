#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class SiftingBuilding;
class SiftingBuildingTankController;

// The sifting building's record: its tank items, its output stack and its sifting timer, kept per
// (BuildingID, sub ID). Lives on the building's object beside the building and its tank.
class SiftingBuildingSaveController : public BuildingSaveController {
public:
    // A SiftingBuildingSaveData with the building's kind and sub ID. Left as it was when the building
    // or its tank is missing (logged), or while they have not taken the record fetched by Load.
    void Save() override;
    // The stored record of this kind and sub ID, when there is one.
    void Load() override;

private:
    bool FindComponents();

    Ref<SiftingBuilding> _siftingBuilding;
    Ref<SiftingBuildingTankController> _tankController;
};
