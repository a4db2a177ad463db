#pragma once
#include <vector>

#include "game/framework/save/ObjectSaveData.h"

// The current level's counters, offer flags and object records while it is played. Stored through
// LevelIDSaveDataEntry; every list starts empty.
struct LevelSaveData {
    std::vector<ObjectSaveData> LevelSavableObjectsData;  // the level scope's record list
    int CollectedDirtAmountInLevel = 0;                   // dirt stacked here by the player or a worker
    int CollectedMoneyAmountInLevel = 0;                  // money taken in while this level was current
    bool IsMoneyPileCollected = false;                    // the rewarded money pile has been taken
    std::vector<int> DigPowerUpOfferedAreaIds;            // dig areas that showed the dig-power offer
    std::vector<int> WorkerOfferedAreas;                  // dig areas that offered the rewarded worker
    std::vector<int> UsedDynamiteIds;                     // dynamite charges already used

    bool operator==(const LevelSaveData&) const = default;
};
