#pragma once
#include <vector>

#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Building;
class TownSaveController;
class Transform;
class Tutorial;

// The town's registry of buildings (inactive ones included); reveals building kinds as the level
// counter grows. One per game scene; a second one destroys itself.
class TownController : public Behaviour {
public:
    static Ref<TownController> Instance;  // set in Awake, cleared when that town is destroyed

    Ref<Transform> playerStartingPoint;        // scene setting
    std::vector<BuildingID> initialBuildings;  // kinds shown from the first play on

    Transform* PlayerStartingPoint() const { return playerStartingPoint.Get(); }
    ::TownSaveController* TownSaveController() const { return townSaveController.Get(); }

    // The first registered building of that kind and sub id, or none.
    Building* GetBuildingByBuildingID(BuildingID buildingID, int subID) const;
    std::vector<Building*> GetBuildingsByBuildingID(BuildingID buildingID) const;
    // Ignored when a building of the same kind and sub id is registered.
    void AddBuildingToAllBuildings(Building& building);
    // tutorial may be none. A kind without a sub-0 building is only recorded as revealed (logged), and
    // the tutorial, if any, is ended at once.
    void RevealBuilding(BuildingID buildingID, Tutorial* tutorial);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelTransitionCompleted();

    std::vector<Ref<Building>> allBuildings;
    Ref<::TownSaveController> townSaveController;
};
