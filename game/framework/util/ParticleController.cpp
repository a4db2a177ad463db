/*
 * Gives a pooled effect a limited life: OnEnable zeroes the timer at each spawn, Update adds game
 * time, and reaching destroyDuration sends the object back through ReturnToPool.
 */
#include "game/framework/util/ParticleController.h"

#include "game/framework/pool/PoolManager.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

void ParticleController::Awake() {
    particles = GetComponent<ParticleSystem>();
}

void ParticleController::OnEnable() {
    timer = 0.0f;
    // Without a ParticleSystem nothing plays, but the timer still runs and the object is still
    // returned.
    if (playOnEnable && particles) particles->Play();
}

void ParticleController::Update() {
    timer += Time::deltaTime();
    if (timer >= destroyDuration) ReturnToPool();
}

void ParticleController::ReturnToPool() {
    if (PoolManager* pools = PoolManager::Instance.Get()) {
        pools->Despawn(poolType, gameObject());
        return;
    }
    // Without pools it would otherwise stay in the scene for good.
    Log::Error("ParticleController on '" + name() + "': no PoolManager to take it back; it is destroyed");
    Destroy(gameObject());
}
