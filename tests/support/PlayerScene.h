#pragma once
// The player's character on a small scene for the player tests: tuning, a town starting point, an
// ordinary floor and, when asked, a diggable ground beside it.
#include <optional>

#include "content/ground/GroundMeshBuilder.h"
#include "content/player/PlayerBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/ObjectSaveData.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "game/gameplay/input/AInputManager.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerDigController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/town/TownController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace PlayerScene {

struct Tuning {
    float movementSpeed = 3.0f;  // metres per second
    float digSpeed = 2.0f;       // strikes per second
    int digPower = 20;
};

inline GameDataManager& SpawnTuning(const Tuning& tuning = {}) {
    GameData data;
    data.useRemoteConfigs = false;
    data.playerData.baseMovementSpeed = tuning.movementSpeed;
    data.playerData.baseDigSpeed = tuning.digSpeed;
    data.playerData.baseDigPower = tuning.digPower;
    return GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
}

// A town whose starting point is at position, facing +z.
inline TownController& SpawnTown(Vector3 position = Vector3(0.0f)) {
    GameObject& point = GameObject::Create("PlayerStartingPoint");
    point.transform().SetPosition(position);
    TownController& town = GameObject::Create("Town").AddComponent<TownController>();
    town.playerStartingPoint = point.transform();
    return town;
}

// An ordinary floor: a box whose top is at height top, centred on centre in x and z.
inline GameObject& SpawnFloor(Vector3 centre, Vector3 size, float top = 0.0f,
                              int layer = PlayerLayers::normalGround, const char* name = "Floor") {
    GameObject& floor = GameObject::Create(name);
    floor.SetLayer(layer);
    floor.transform().SetPosition(Vector3(centre.x, top - size.y * 0.5f, centre.z));
    floor.AddComponent<BoxCollider>().SetSize(size);
    return floor;
}

// A 4 m x 4 m diggable ground (0.1 m grid), its top at position's height.
inline DiggableGround& SpawnDiggableGround(Vector3 position, int hardness = 10,
                                           const ObjectSaveData* savedRecord = nullptr) {
    GroundMeshSettings mesh;
    mesh.cellsX = 40;
    mesh.cellsZ = 40;
    mesh.halfExtentX = 2.0f;
    mesh.halfExtentZ = 2.0f;
    GameObject& object = GameObject::Create("DiggableGround");
    object.SetLayer(PlayerLayers::diggableGround);
    object.transform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(mesh));
    object.AddComponent<MeshCollider>().SetSharedMesh(object.GetComponent<MeshFilter>()->mesh());
    object.AddComponent<DigArea>().areaId = 1;
    object.AddComponent<DiggableGroundDirtSpawner>();
    SavableObject& savable = object.AddComponent<SavableObject>();
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    ground.groundHardness = hardness;
    ground.digOperationDuration = 0.1f;
    ground.groundDimensions = Vector3(mesh.halfExtentX, 0.0f, mesh.halfExtentZ);
    if (savedRecord) savable.Load(*savedRecord);
    return ground;
}

// The player as content builds it, at position (before its Start runs).
inline GameObject& SpawnPlayer(Vector3 position = Vector3(0.0f)) {
    GameObject& player = Instantiate(Template("Player", PlayerBuilder::Build));
    player.transform().SetPosition(position);
    return player;
}

inline PlayerMovementController& Movement(GameObject& player) {
    return *player.GetComponent<PlayerMovementController>();
}
inline PlayerDigController& Digger(GameObject& player) {
    return *player.GetComponent<PlayerDigController>();
}
inline GroundCheckController& Probe(GameObject& player) {
    return *player.GetComponent<GroundCheckController>();
}
inline AInputManager& InputManager(GameObject& player) {
    return *player.GetComponent<AInputManager>();
}
inline Animator& SkinAnimator(GameObject& player) {
    return *player.GetComponentInChildren<Animator>();
}

}  // namespace PlayerScene
