/*
 * Plays the unlock particles of a lock model and, as a separate call, hides the model by
 * deactivating its whole object.
 */
#include "game/flow/gates/GateLock.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/engine/GameObject.h"

void GateLock::PlayUnlockEffect() {
    ParticleSystem* particle = unlockParticle.Get();
    if (!particle) return;
    for (ParticleSystem* system : particle->gameObject().GetComponentsInChildren<ParticleSystem>(true))
        system->Play();
}

void GateLock::Unlock() {
    gameObject().SetActive(false);
}
