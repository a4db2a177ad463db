/*
 * Makes the town's seen-only boxes and gabled houses. TownBlock wraps a single box mesh in a part,
 * while TownHouse has AddHouse paint walls and roof into one look and turns that into a single
 * part.
 */
#include "content/town/TownBlock.h"

#include <string>

#include "content/shapes/BoxMesh.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

GameObject& TownBlock(const char* name, GameObject& parent, Vector3 localCentre, Vector3 size, Color colour) {
    return ShapePart(name, parent, BoxMesh(name, size), localCentre, colour);
}

ShapeBuilder& AddHouse(ShapeBuilder& look, float minX, float maxX, float nearZ, float farZ, float height,
                       Color walls, Color roof) {
    const Vector3 size(maxX - minX, height, nearZ - farZ);
    const Vector3 base(0.5f * (minX + maxX), 0.0f, 0.5f * (nearZ + farZ));
    // The roof's ridge runs along its local z, so a house longer in x needs the 90 degree turn
    // below; a square one goes unturned.
    const bool alongX = size.x > size.z;
    // The extra 0.5 makes the roof overhang by 0.25 on each side. Walls of 4 by 3.5 give span 4,
    // length 4.5 and a rise of 1.4.
    const float span = (alongX ? size.z : size.x) + 0.5f;
    const float length = (alongX ? size.x : size.z) + 0.5f;
    look.Paint(walls).Box(base + Vector3(0.0f, 0.5f * height, 0.0f), size);
    return look.Paint(roof).Roof(base + Vector3(0.0f, height, 0.0f), Vector3(span, 0.35f * span, length),
                                 alongX ? Vector3(0.0f, 90.0f, 0.0f) : Vector3(0.0f));
}

GameObject& TownHouse(const char* name, const char* roofName, GameObject& parent, float minX, float maxX,
                      float nearZ, float farZ, float height, Color walls, Color roof) {
    ShapeBuilder look;
    AddHouse(look, minX, maxX, nearZ, farZ, height, walls, roof);
    // White, because walls and roof already carry their own paint in the mesh.
    return ShapePart(name, parent, look.Build(std::string(name) + "+" + roofName), Vector3(0.0f),
                     Color::White());
}
