#pragma once

class NavMeshSurface;

// The game scene's navigation surface over the town: what the museum's visitors walk on. It covers the
// town's floor with everything solid standing on it (the ordinary layer only, so neither the characters
// nor loose items cut holes in it) and is rebuilt whenever RefreshNavmeshSurface is raised (a building
// revealed, an exhibition table placed).
class TownNavigation {
public:
    TownNavigation() = delete;

    // A root "TownNavMeshSurface" with the surface and its refresher.
    static NavMeshSurface& Create();
};
