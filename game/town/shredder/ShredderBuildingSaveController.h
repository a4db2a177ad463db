#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class MoneyThrower;
class ShredderBuilding;
class ShredderBuildingTankController;

// The shredder's record: the junk models in its tank (landed or jumping in) and the money it threw that
// still lies there or waits to be thrown, kept per (BuildingID, sub ID). Lives on the building's object
// beside the building, its tank and its money thrower.
class ShredderBuildingSaveController : public BuildingSaveController {
public:
    // A ShredderBuildingSaveData with the building's kind and sub ID. Left as it was when a component is
    // missing (logged), or while the tank has not taken the record fetched by Load.
    void Save() override;
    // The stored record of this kind and sub ID, when there is one.
    void Load() override;

private:
    bool FindComponents();

    Ref<ShredderBuilding> _shredderBuilding;
    Ref<ShredderBuildingTankController> _tankController;
    Ref<MoneyThrower> _moneyThrower;
};
