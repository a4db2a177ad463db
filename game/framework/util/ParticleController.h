#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ParticleSystem;

// A pooled particle effect that plays when it is spawned and returns itself to its pool after a while.
class ParticleController : public Behaviour {
public:
    float destroyDuration = 1.0f;  // seconds of game time from spawn to despawn (scene setting)
    bool playOnEnable = true;      // scene setting
    Pools::Types poolType = Pools::Types::DigParticle;

protected:
    void Awake() override;
    void OnEnable() override;  // restarts the timer, so a reused effect gets its whole time again
    void Update() override;

private:
    void ReturnToPool();

    Ref<ParticleSystem> particles;
    float timer = 0.0f;
};
