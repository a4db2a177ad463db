#pragma once
#include <string>

#include "content/ground/GroundMeshBuilder.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class BurstDiggableGround;
class Transform;

// The tuning of the alternative ground (the one that settles its digs in a parallel job) and its mesh.
struct AlternativeGroundSettings {
    GroundMeshSettings mesh{"AlternativeGround", 99, 99, 5.0f, 5.0f, 1.5f};  // 10,000 top vertices
    float minDigRadius = 0.6f;
    float maxDigRadius = 1.6f;
    float minDigStrength = 0.02f;
    float digStrength = 0.2f;
    float maxDigDepth = 1.0f;
    float digOperationDuration = 0.25f;
    Color colour{0.62f, 0.47f, 0.3f, 1.0f};
};

// Builds an alternative ground as a scene uses it: the mesh of GroundMeshBuilder on the diggable-ground
// layer, its collider and renderer, and the ground component tuned from the settings.
class AlternativeGround {
public:
    AlternativeGround() = delete;

    static BurstDiggableGround& Build(const AlternativeGroundSettings& settings, Vector3 position,
                                      Transform* parent = nullptr);
};
