#pragma once
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/Ref.h"

class MuseumBuilding;

// Keeps the museum's pile, its last index and the cashier in one MuseumBuildingSaveData, filed under the
// museum's kind alone (sub ID 0) and fetched by kind whatever its sub ID.
class MuseumBuildingSaveController final : public BuildingSaveController {
public:
    // Until the museum has set itself up from the fetched record, that record is kept as it is, so a save
    // cycle in the frames before the restore does not overwrite it with an empty one.
    void Save() override;
    void Load() override;

protected:
    void Awake() override;

private:
    Ref<MuseumBuilding> _museumBuilding;
};
