/*
 * Sizes a navigation volume from the town template's floor limits, so it follows when those
 * change, and pairs it with a refresher.
 */
#include "content/scenes/TownNavigation.h"

#include "content/player/PlayerBuilder.h"
#include "content/town/TownTemplates.h"
#include "game/gameplay/ground/NavmeshSurfaceRefresher.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshSurface.h"

NavMeshSurface& TownNavigation::Create() {
    GameObject& object = GameObject::Create("TownNavMeshSurface");
    NavMeshSurface& surface = object.AddComponent<NavMeshSurface>();
    constexpr float margin = 1.0f;
    const float nearZ = TownTemplates::floorNearZ - margin;
    const float farZ = TownTemplates::floorFarZ + margin;
    // The centre is the midpoint of the widened edges and the depth their difference: floor edges
    // at -28 and 10 would give -29 to 11, centre -9, depth 40.
    surface.center = Vector3(0.0f, 0.0f, 0.5f * (nearZ + farZ));
    surface.size = Vector3(2.0f * (TownTemplates::floorHalfWidth + margin), 8.0f, farZ - nearZ);
    surface.layerMask = 1 << PlayerLayers::normalGround;
    object.AddComponent<NavmeshSurfaceRefresher>().navMeshSurface = surface;
    return surface;
}
