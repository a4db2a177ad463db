/*
 * Ties the refresh event to a delayed mesh build: the connection made on enable calls Refresh,
 * which does nothing when no surface is set.
 */
#include "game/gameplay/ground/NavmeshSurfaceRefresher.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/navigation/NavMeshSurface.h"

void NavmeshSurfaceRefresher::OnEnable() {
    refreshConnection =
        EventManager::Get<RefreshNavmeshSurface>().Connect(this, &NavmeshSurfaceRefresher::Refresh);
}

void NavmeshSurfaceRefresher::Refresh() {
    if (navMeshSurface) navMeshSurface->BuildNavMeshLater(framesUntilNewMesh);
}
