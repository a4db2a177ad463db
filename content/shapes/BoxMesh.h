#pragma once
#include <memory>
#include <string>

#include "platform/math/Math.h"

class Mesh;

// A closed box of that size around the origin, with a face normal on each face (a mesh of its own per
// call; ShapeBuilder::Shared gives copies of a thing one mesh).
std::shared_ptr<Mesh> BoxMesh(const std::string& name, Vector3 size);
