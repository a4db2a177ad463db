#pragma once
#include <string>
#include <vector>

#include "content/shapes/Palette.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

class GameObject;
class SavableObject;

// What the unlock spots wear (the colour table's rows).
struct BuildingUnlockSpotColours {
    static constexpr Color silhouette = Palette::unlockSilhouette;  // a see-through ghost of the building
    static constexpr Color padlock = Palette::gateLock;
    static constexpr Color shackle = Palette::lockShackle;
};

// The town's two unlock spots, "SecondSalesBuilding" and "SecondSiftingBuilding", each selling sub ID 1
// of its kind where that building will stand: a silhouette, the padlock, the paying area with the
// remaining price over it, a money taker (on its own child, outside what is hidden with the spot) and a
// small world-space panel with the watch button. Their records are pre-placed and static, with no load
// wait. Returns them for the town's save scope.
std::vector<Ref<SavableObject>> BuildBuildingUnlockSpots(GameObject& town);

// The guid of a spot's record: stable across runs and builds.
std::string BuildingUnlockSpotGuid(const std::string& spotID);
