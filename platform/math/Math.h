#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Engine conventions: left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then y.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // members x, y, z, w; glm's constructor takes (w, x, y, z)
