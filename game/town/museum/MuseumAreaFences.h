#pragma once
#include "game/framework/events/ScopedConnection.h"
#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"

// Fences that stand either before the museum is revealed (showOnMuseumReveal false: they close off its
// plot) or from the reveal on (true). The object itself is shown and hidden, so it keeps listening to
// BuildingRevealed while hidden, from its first enabling on.
class MuseumAreaFences final : public Behaviour {
public:
    bool showOnMuseumReveal = false;  // per object

protected:
    void OnEnable() override;  // the first enabling starts listening, for good
    void Start() override;     // shown exactly when (museum revealed) equals showOnMuseumReveal

private:
    void OnBuildingRevealed(BuildingID buildingID);

    ScopedConnection revealConnection;
};
