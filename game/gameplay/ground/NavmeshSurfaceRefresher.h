#pragma once
#include "game/framework/events/ScopedConnection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class NavMeshSurface;

// Rebuilds the workers' navigation surface whenever RefreshNavmeshSurface is raised while it is enabled.
// The build runs on the job threads and the new mesh comes framesUntilNewMesh frames after the request
// (inside a level change's fade; half a second after a gate opened), so the frame of the request does
// not pay for it and a run is the same whatever the number of threads.
class NavmeshSurfaceRefresher final : public Behaviour {
public:
    static constexpr int framesUntilNewMesh = 30;

    Ref<NavMeshSurface> navMeshSurface;  // set per object

protected:
    void OnEnable() override;
    void OnDisable() override { refreshConnection = {}; }

private:
    void Refresh();

    ScopedConnection refreshConnection;
};
