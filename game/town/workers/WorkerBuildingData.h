#pragma once
#include <vector>

// Tuning of the worker building (authored, held by GameDataManager).
struct WorkerBuildingData {
    std::vector<int> workerPrices;  // price of the next hire by hired count: the first hire costs [0]
};
