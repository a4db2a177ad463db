#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "game/flow/LevelSaveData.h"
#include "game/framework/save/ObjectSaveData.h"

// The one stored level: its id and its LevelSaveData. The id lists are absent in an entry made without
// arguments (and in texts that lack them); a level reading such an entry starts with empty lists.
struct LevelIDSaveDataEntry {
    int levelID = 0;
    std::vector<ObjectSaveData> levelSavableObjects;
    int collectedDirtAmount = 0;
    int collectedMoneyAmount = 0;
    bool isMoneyPileCollected = false;
    std::optional<std::vector<int>> digPowerUpOfferedAreaIds;
    std::optional<std::vector<int>> workerOfferedAreas;
    std::optional<std::vector<int>> usedDynamiteIds;

    LevelIDSaveDataEntry() = default;
    // Takes the data's fields one by one; pass an rvalue to move the (large) object list instead of copying.
    LevelIDSaveDataEntry(int id, LevelSaveData data)
        : levelID(id),
          levelSavableObjects(std::move(data.LevelSavableObjectsData)),
          collectedDirtAmount(data.CollectedDirtAmountInLevel),
          collectedMoneyAmount(data.CollectedMoneyAmountInLevel),
          isMoneyPileCollected(data.IsMoneyPileCollected),
          digPowerUpOfferedAreaIds(std::move(data.DigPowerUpOfferedAreaIds)),
          workerOfferedAreas(std::move(data.WorkerOfferedAreas)),
          usedDynamiteIds(std::move(data.UsedDynamiteIds)) {}

    bool operator==(const LevelIDSaveDataEntry&) const = default;
};
