#pragma once
#include <memory>
#include <string>

#include "platform/math/Math.h"

class Mesh;

// A closed box of that size around the origin, for models that only need their bounds.
std::shared_ptr<Mesh> BoxMesh(const std::string& name, Vector3 size);
