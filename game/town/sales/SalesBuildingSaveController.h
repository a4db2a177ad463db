#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class SalesBuilding;

// Keeps the sales cycle in one SalesBuildingSaveData per building, written and fetched under the
// building's kind and sub ID, so a second sales building never takes or replaces the first one's state.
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
