#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// How diggers (the player's shovel, the dynamite station) reach a ground.
class IDiggableGround {
public:
    virtual ~IDiggableGround() = default;

    // False when the world point lies at or below the ground's bottom.
    virtual bool AvailableForDig(Vector3 position) const = 0;
    // position in world space; radius 0 lets the ground choose; dirtAmount 0 lets the dirt spawner choose.
    virtual void Dig(Vector3 position, int digPower, float radius, int dirtAmount, bool withDynamite) = 0;
    virtual Color DigParticleColor() const = 0;
    virtual int GroundHardness() const = 0;
};
