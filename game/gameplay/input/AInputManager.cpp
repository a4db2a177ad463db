/*
 * Holds the state and the wiring that the input managers share. The provider is looked up once in
 * Awake; enabling adds three handlers to it and disabling takes the same three off. Without a
 * provider both steps return early, so the manager just stays idle after the logged error.
 */
#include "game/gameplay/input/AInputManager.h"

#include "game/gameplay/input/AInputProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {
using Handler = AInputProvider::FingerCallbacks::Handler;
}  // namespace

void AInputManager::SetCanGetInput(bool value) {
    canGetInput = value;
}

// Leaves canGetInput as it is, so a closed gate stays closed. With isGettingInput false, the
// derived managers ignore a finger that is still down until the next accepted finger-down.
void AInputManager::ResetInputManager() {
    isGettingInput = false;
    inputSpeed = 0.0f;
    inputDirection = Math::zero;
}

void AInputManager::Awake() {
    inputProvider = GetComponent<AInputProvider>();
    if (!inputProvider) Log::Error("Input Provider Is Missing!");
}

void AInputManager::OnEnable() {
    AInputProvider* provider = inputProvider.Get();
    if (!provider) return;
    provider->OnFingerDown.Add(Handler(this, &AInputManager::InputProvider_OnFingerDown));
    provider->OnFingerUpdate.Add(Handler(this, &AInputManager::InputProvider_OnFingerUpdate));
    provider->OnFingerUp.Add(Handler(this, &AInputManager::InputProvider_OnFingerUp));
}

void AInputManager::OnDisable() {
    AInputProvider* provider = inputProvider.Get();
    if (!provider) return;
    provider->OnFingerDown.RemoveLast(Handler(this, &AInputManager::InputProvider_OnFingerDown));
    provider->OnFingerUpdate.RemoveLast(Handler(this, &AInputManager::InputProvider_OnFingerUpdate));
    provider->OnFingerUp.RemoveLast(Handler(this, &AInputManager::InputProvider_OnFingerUp));
}
