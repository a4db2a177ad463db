#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class WorkerBuilding;

// The worker building's record: its hired count and whether a worker was offered. Lives on the
// building's object beside the building.
class WorkerBuildingSaveController : public BuildingSaveController {
public:
    // A WorkerBuildingSaveData with the building's kind and sub ID; while the building has not set
    // itself up the stored record (fetched now if need be) is kept instead.
    void Save() override;
    void Load() override;

private:
    WorkerBuilding* Building();

    Ref<WorkerBuilding> workerBuilding;
};
