/*
 * Makes a one-part ShapeBuilder mesh, left unpainted so its material's colour shows.
 */
#include "content/shapes/BoxMesh.h"

#include "content/shapes/ShapeBuilder.h"
#include "platform/mesh/Mesh.h"

std::shared_ptr<Mesh> BoxMesh(const std::string& name, Vector3 size) {
    return ShapeBuilder().Box(Vector3(0.0f), size).Build(name);
}
