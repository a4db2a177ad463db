/*
 * Builds one object whose surface volume and layer mask decide what the game scene's navigation
 * counts, and ties a refresher to that same surface.
 */
#include "content/scenes/NavigationSurface.h"

#include "content/player/PlayerBuilder.h"
#include "game/gameplay/ground/NavmeshSurfaceRefresher.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshSurface.h"

GameObject& CreateNavigationSurface() {
    GameObject& object = GameObject::Create("NavMeshSurface");
    NavMeshSurface& surface = object.AddComponent<NavMeshSurface>();
    // Town x -30..30, z -28..10; the level's floor from z 10 to 48.
    surface.center = Vector3(0.0f, 0.0f, 10.0f);
    // Around z 10, a depth of 80 spans z -30 to 50 and a width of 64 spans x -32 to 32, two units
    // past the floors.
    surface.size = Vector3(64.0f, 12.0f, 80.0f);
    surface.layerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround) |
                        (1 << PlayerLayers::nonWalkable);
    object.AddComponent<NavmeshSurfaceRefresher>().navMeshSurface = surface;
    return object;
}
