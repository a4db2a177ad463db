#pragma once
#include <string>
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"

// One worker's carried items in the save, under its id ("worker_{0}" with the worker's index).
struct WorkerIDStackDataEntry {
    std::string workerID;
    std::vector<CollectableItemData> collectableItemDatas;  // stack order, bottom first

    WorkerIDStackDataEntry() = default;
    WorkerIDStackDataEntry(std::string id, std::vector<CollectableItemData> items)
        : workerID(std::move(id)), collectableItemDatas(std::move(items)) {}

    bool operator==(const WorkerIDStackDataEntry&) const = default;
};
