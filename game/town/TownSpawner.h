#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"

// Creates the town once the remote configuration is applied: the template with the worker building when
// the workers are active, else the one without. Once per game scene.
class TownSpawner : public Behaviour {
public:
    std::optional<Template> townWithoutWorker;  // scene settings
    std::optional<Template> townWithWorker;

protected:
    void Start() override;

private:
    Routine SpawnTown();
    void CreateTown();

    bool spawned = false;
};
