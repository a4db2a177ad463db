#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ParticleSystem;

// The lock model of a gate.
class GateLock : public Behaviour {
public:
    Ref<ParticleSystem> unlockParticle;  // may be absent

    // Plays the unlock particle with the particles below it.
    void PlayUnlockEffect();
    // The lock model goes away.
    void Unlock();
};
