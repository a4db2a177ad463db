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
    // True when the ground took the dig (it starts settling); false when it refused it: busy with another
    // dig, not ready yet, too hard for digPower, or the point lies at the bottom.
    virtual bool Dig(Vector3 position, int digPower, float radius, int dirtAmount, bool withDynamite) = 0;
    virtual Color DigParticleColor() const = 0;
    virtual int GroundHardness() const = 0;
};
