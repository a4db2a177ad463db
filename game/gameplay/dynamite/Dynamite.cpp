/*
 * Swaps the charge's model for its explosion effect and reports itself finished within the same
 * call, so the station need not wait for the effect.
 */
#include "game/gameplay/dynamite/Dynamite.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

void Dynamite::Awake() {
    _dynamiteRenderer = gameObject().GetComponent<MeshRenderer>();
}

void Dynamite::Activate() {
    if (blowParticle) blowParticle->SetActive(true);
    if (_dynamiteRenderer) _dynamiteRenderer->SetEnabled(false);
    _isActivationActionsCompleted = true;
}
