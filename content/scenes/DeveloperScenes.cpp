/*
 * Builds a small walled arena for trying out navigation, and a pair of overlapping boxes for
 * trying out penetration, in developer builds only. RegisterNavigationTestScene hands the scene's
 * builder to the scene manager; the builder lays out the ground first, then the navigation
 * surface, the destination and the agent, and last the rig that refers to them. NavigationRig
 * finds that rig again in the active scene. AddPenetrationProbe places its boxes by the arena's
 * coordinates, so it belongs in the same scene.
 */
#include "content/scenes/DeveloperScenes.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include "content/ground/AlternativeGround.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/Palette.h"
#include "game/gameplay/ground/BurstDiggableGround.h"
#include "game/services/debug/GizmoDrawer.h"
#include "game/services/debug/NavmeshAgentTest.h"
#include "game/services/debug/ShowPenetration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

GameObject& Block(const char* name, Vector3 centre, Vector3 size, int layer, Color colour) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.transform().SetPosition(centre);
    object.AddComponent<BoxCollider>().SetSize(size);
    object.AddComponent<MeshRenderer>(Material{std::string("Mat") + name, {}, colour});
    return object;
}

void BuildNavigationTestScene() {
    GameObject& cameraObject = GameObject::Create("MainCamera");
    cameraObject.transform().SetPosition(Vector3(0.0f, 24.0f, -16.0f));
    // From a height of 24 this pitch meets the floor 24 / tan(55°), about 16.8 m ahead, at z =
    // 0.8: close to the arena's middle.
    cameraObject.transform().SetRotation(Math::Euler(55.0f, 0.0f, 0.0f));
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::sky;

    // A 16 m x 16 m floor walled on every side; a block stands between the corners.
    Block("Floor", Vector3(0.0f, -0.5f, -2.0f), Vector3(16.0f, 1.0f, 12.0f), PlayerLayers::normalGround,
          Palette::siteFloor);
    // The walls' inner faces are 8 m from the middle. The north and south walls are 17 m long,
    // half a metre past those faces at each end, which closes the corners against the 16 m side
    // walls.
    Block("WallNorth", Vector3(0.0f, 1.0f, 8.5f), Vector3(17.0f, 2.0f, 1.0f), PlayerLayers::nonWalkable,
          Palette::digAreaBorder);
    Block("WallSouth", Vector3(0.0f, 1.0f, -8.5f), Vector3(17.0f, 2.0f, 1.0f), PlayerLayers::nonWalkable,
          Palette::digAreaBorder);
    Block("WallEast", Vector3(8.5f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 16.0f), PlayerLayers::nonWalkable,
          Palette::digAreaBorder);
    Block("WallWest", Vector3(-8.5f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 16.0f), PlayerLayers::nonWalkable,
          Palette::digAreaBorder);
    // The straight line from the agent's start (-6, -6) to the destination (6, 7) crosses x = 0 at
    // z = 0.5, inside this block, which spans z = -1 to 1. The agent therefore has to find a way
    // round.
    GameObject& obstacle = Block("Obstacle", Vector3(0.0f, 1.0f, 0.0f), Vector3(6.0f, 2.0f, 2.0f),
                                 PlayerLayers::nonWalkable, Palette::digAreaBorder);
    // Selected, so its box drawer shows the lines to its corners.
    obstacle.AddComponent<BoundingBoxDrawer>();
    DebugDrawers::Select(&obstacle);

    // The far end is an alternative ground, 16 m x 4 m, its top level with the floor.
    AlternativeGroundSettings ground;
    // The cells come out square: 16 m / 64 and 4 m / 16 are both 0.25 m. Centred on z = 6 the
    // ground covers z = 4 to 8 and meets the floor's edge at 4.
    ground.mesh.cellsX = 64;
    ground.mesh.cellsZ = 16;
    ground.mesh.halfExtentX = 8.0f;
    ground.mesh.halfExtentZ = 2.0f;
    AlternativeGround::Build(ground, Vector3(0.0f, 0.0f, 6.0f));

    GameObject& surfaceObject = GameObject::Create("NavMeshSurface");
    NavMeshSurface& surface = surfaceObject.AddComponent<NavMeshSurface>();
    // Reaches 9 m to each side, exactly to the walls' outer faces. The walls and the block are in
    // the mask too, as the surface has to know of them to keep paths out.
    surface.size = Vector3(18.0f, 6.0f, 18.0f);
    surface.layerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround) |
                        (1 << PlayerLayers::nonWalkable);

    GameObject& destination = GameObject::Create("Destination");
    destination.transform().SetPosition(DeveloperScenes::destinationPoint);
    GizmoDrawer& mark = destination.AddComponent<GizmoDrawer>();
    mark.gizmoType = GizmoType::WireSphere;
    mark.gizmoRadius = 0.5f;
    mark.positionOffset = Vector3(0.0f, 0.5f, 0.0f);
    mark.gizmoColor = Color(0.1f, 0.8f, 0.2f, 1.0f);

    GameObject& agentObject = GameObject::Create("Agent");
    agentObject.SetLayer(PlayerLayers::player);  // out of the surface and of the rig's ground rays
    agentObject.transform().SetPosition(DeveloperScenes::agentStart);
    CapsuleCollider& capsule = agentObject.AddComponent<CapsuleCollider>();
    capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    agentObject.AddComponent<MeshRenderer>(Material{"MatAgent", {}, Palette::button});
    Rigidbody& body = agentObject.AddComponent<Rigidbody>();
    // Kinematic, so gravity and contacts don't move the body while the navigation agent steers the
    // same object.
    body.SetIsKinematic(true);
    NavMeshAgent& agent = agentObject.AddComponent<NavMeshAgent>();
    agent.speed = 4.0f;

    NavmeshAgentTest& rig = GameObject::Create("NavmeshAgentTest").AddComponent<NavmeshAgentTest>();
    rig.navMeshSurface = surface;
    rig.agent = agent;
    rig.body = body;
    rig.destination = destination.transform();
    // Unlike the surface's mask this one leaves out the non-walkable layer, so the tops of the
    // walls and the block don't count as ground.
    rig.groundsLayerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
}

}  // namespace

void DeveloperScenes::RegisterNavigationTestScene() {
    SceneManager::RegisterScene(navigationTestSceneBuildIndex, "NavigationTest", BuildNavigationTestScene);
}

NavmeshAgentTest* DeveloperScenes::NavigationRig() {
    // Only the root objects themselves are searched, not their children, so the rig has to stay a
    // root object. In a scene without a rig the result is null and callers must check for it.
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (NavmeshAgentTest* rig = root->GetComponent<NavmeshAgentTest>()) return rig;
    return nullptr;
}

ShowPenetration& DeveloperScenes::AddPenetrationProbe() {
    // The crate spans x = -3.9 to -2.9 and the probe -4.5 to -3.5, so they overlap by 0.4 m along
    // x, against 0.7 m in height and 1 m in z. Each call adds a new pair.
    GameObject& crate = Block("Crate", Vector3(-3.4f, 0.3f, 6.0f), Vector3(1.0f, 1.0f, 1.0f),
                              PlayerLayers::diggableGround, Palette::button);
    (void)crate;
    GameObject& probe = Block("PenetrationProbe", Vector3(-4.0f, 0.0f, 6.0f), Vector3(1.0f, 1.0f, 1.0f),
                              PlayerLayers::diggableGround, Color(0.9f, 0.2f, 0.2f, 1.0f));
    return probe.AddComponent<ShowPenetration>();
}

#endif
