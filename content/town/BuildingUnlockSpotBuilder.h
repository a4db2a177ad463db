#pragma once
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

class GameObject;
class SavableObject;

// What the unlock spots look like until there is art.
struct BuildingUnlockSpotColours {
    static constexpr Color silhouette{0.85f, 0.85f, 0.90f, 0.35f};  // a see-through ghost of the building
    static constexpr Color padlock{0.95f, 0.75f, 0.20f};
    static constexpr Color shackle{0.70f, 0.70f, 0.72f};
};

// The town's two unlock spots, "SecondSalesBuilding" and "SecondSiftingBuilding", each selling sub ID 1
// of its kind where that building will stand: a silhouette, the padlock, the paying area with the
// remaining price over it, a money taker (on its own child, outside what is hidden with the spot) and a
// small world-space panel with the watch button. Their records are pre-placed and static, with no load
// wait. Returns them for the town's save scope.
std::vector<Ref<SavableObject>> BuildBuildingUnlockSpots(GameObject& town);

// The guid of a spot's record: stable across runs and builds.
std::string BuildingUnlockSpotGuid(const std::string& spotID);
