/*
 * Makes collider-free display children: FloorMark asks ShapeBuilder for a frame mesh by key and
 * hands it to ShapePart, which creates, places and colours the object.
 */
#include "content/shapes/ShapePart.h"

#include <algorithm>
#include <string>

#include "content/shapes/ShapeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

GameObject& ShapePart(const char* name, GameObject& parent, std::shared_ptr<Mesh> mesh, Vector3 localPosition,
                      Color colour, Vector3 euler) {
    GameObject& part = GameObject::Create(name, parent.transform());
    part.transform().SetLocalPosition(localPosition);
    if (euler != Vector3(0.0f)) part.transform().SetLocalRotation(Math::Euler(euler.x, euler.y, euler.z));
    part.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    part.AddComponent<MeshRenderer>(Material{"Mat" + std::string(name), {}, colour});
    return part;
}

GameObject& FloorMark(GameObject& parent, Vector2 size, Color colour) {
    // The band is 8% of the shorter side, held between 0.08 and 0.25: a 2.5 x 2 mark gets 0.16, a
    // 4 x 4 one 0.25.
    const float width = std::clamp(0.08f * std::min(size.x, size.y), 0.08f, 0.25f);
    // The width follows from size, so the two sides are key enough; a further input to the mesh
    // would have to join the key.
    const std::string key = "FloorMark" + std::to_string(size.x) + "x" + std::to_string(size.y);
    auto mesh = ShapeBuilder::Shared(
        key, [size, width] { return ShapeBuilder().Frame(Vector3(0.0f), size, width, 0.04f); });
    return ShapePart("FloorMark", parent, std::move(mesh), Vector3(0.0f, 0.005f, 0.0f), colour);
}
