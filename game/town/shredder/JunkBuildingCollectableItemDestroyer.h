#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"

class Collision;

// An item that collides with it has destroyParticlePoolType spawned at its position, unrotated, and goes
// back to its pool.
class JunkBuildingCollectableItemDestroyer : public Behaviour {
public:
    Pools::Types destroyParticlePoolType = Pools::Types::JunkShredParticle;

protected:
    void OnCollisionEnter(Collision& collision) override;
};
