/*
 * Assembles one object that can be dug: mesh, collider and renderer go on first, the ground
 * component last, and the settings are then copied into that component's fields. The collider
 * takes its mesh from the filter, so both start from the same geometry.
 */
#include "content/ground/AlternativeGround.h"

#include <vector>

#include "content/player/PlayerBuilder.h"
#include "content/shapes/Palette.h"
#include "game/gameplay/ground/BurstDiggableGround.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

BurstDiggableGround& AlternativeGround::Build(const AlternativeGroundSettings& settings, Vector3 position,
                                              Transform* parent) {
    GameObject& object =
        parent ? GameObject::Create(settings.mesh.name, *parent) : GameObject::Create(settings.mesh.name);
    object.SetLayer(PlayerLayers::diggableGround);
    object.transform().SetPosition(position);
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    filter.SetSharedMesh(GroundMeshBuilder::Build(settings.mesh));
    object.AddComponent<MeshCollider>().SetSharedMesh(filter.mesh());
    object.AddComponent<MeshRenderer>(Material{
        "MatAlternativeGround", {{Material::depthShadeProperty, Palette::groundDepthShade}}, settings.colour});
    BurstDiggableGround& ground = object.AddComponent<BurstDiggableGround>();
    ground.minDigRadius = settings.minDigRadius;
    ground.maxDigRadius = settings.maxDigRadius;
    ground.minDigStrength = settings.minDigStrength;
    ground.digStrength = settings.digStrength;
    ground.maxDigDepth = settings.maxDigDepth;
    ground.digOperationDuration = settings.digOperationDuration;
    // Not part of the settings, so each ground built here gets the same curve: it halves its
    // input, 1 becoming 0.5 and 0.4 becoming 0.2.
    ground.digCurve = [](float x) { return x * 0.5f; };
    return ground;
}
