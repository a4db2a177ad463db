#pragma once
#include "game/framework/events/ScopedConnection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class NavMeshSurface;

// Rebuilds the workers' navigation surface whenever RefreshNavmeshSurface is raised while it is enabled.
class NavmeshSurfaceRefresher final : public Behaviour {
public:
    Ref<NavMeshSurface> navMeshSurface;  // set per object

protected:
    void OnEnable() override;
    void OnDisable() override { refreshConnection = {}; }

private:
    void Refresh();

    ScopedConnection refreshConnection;
};
