#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class SalesBuilding;

// Keeps the sales cycle in one SalesBuildingSaveData per kind: it is written with sub ID 0 and fetched
// by kind alone, so a second sales building shares the first one's record.
class SalesBuildingSaveController : public BuildingSaveController {
public:
    // Until the building has set itself up from the fetched record, that record is kept as it is, so a
    // save cycle in the frames before the restore does not overwrite it with an empty one.
    void Save() override;
    void Load() override;

protected:
    void Awake() override;

private:
    Ref<SalesBuilding> _salesBuilding;
};
