#pragma once

class GameObject;

// The game scene's navigation surface: one volume over the town and the level beside it (the town at the
// origin, the level from z = 10 on), counting the floors, the grounds as dug, the buildings' solid parts
// and the "NonWalkable" fences and barriers; loose items and characters are left out. A
// NavmeshSurfaceRefresher beside it rebuilds it whenever RefreshNavmeshSurface is raised.
GameObject& CreateNavigationSurface();
