/*
 * Swaps the skin's ordinary shovel for the golden one while the DigPower power-up runs. The
 * power-up events set the golden flag and show one shovel while hiding the other. A skin change
 * replaces the ordinary shovel, so its handler uses that flag to bring the new model into the same
 * state.
 */
#include "game/gameplay/player/PlayerShovelController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// The shovel model is taken to be the first child of the skin's shovel point; a missing or empty
// point gives null, which the callers accept as having no shovel.
GameObject* FirstChild(Transform* point) {
    if (!point || point->childCount() == 0) return nullptr;
    return &point->GetChild(0).gameObject();
}

}  // namespace

void PlayerShovelController::Awake() {
    // A shovel that is already assigned is kept; the skin is searched only when there is none.
    if (!shovel) {
        if (auto* skin = gameObject().GetComponentInChildren<CharacterSkin>(true))
            shovel = FirstChild(skin->ShovelPoint());
    }
}

void PlayerShovelController::OnEnable() {
    EventManager::Get<PlayerSkinChanged>().AddListener(this, &PlayerShovelController::OnPlayerSkinChanged);
    EventManager::Get<PowerUpActivated>().AddListener(this, &PlayerShovelController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &PlayerShovelController::OnPowerUpExpired);
}

void PlayerShovelController::OnDisable() {
    EventManager::Get<PlayerSkinChanged>().RemoveListener(this, &PlayerShovelController::OnPlayerSkinChanged);
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &PlayerShovelController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this, &PlayerShovelController::OnPowerUpExpired);
}

void PlayerShovelController::SetGoldenShovelActive(bool active) {
    if (goldenShovel) goldenShovel->SetActive(active);
}

bool PlayerShovelController::IsGoldenShovelActive() const {
    return goldenShovel && goldenShovel->activeSelf();
}

void PlayerShovelController::SetShovelActive(bool active) {
    if (shovel) shovel->SetActive(active);
}

void PlayerShovelController::OnPlayerSkinChanged(CharacterSkin& skin) {
    Transform* point = skin.ShovelPoint();
    shovel = FirstChild(point);
    // One golden shovel serves every skin, so it has to move to the new hand or it would stay with
    // the former model.
    if (goldenShovel && point) goldenShovel->transform().SetParent(point, false);
    // Two shovels in one hand otherwise: the new skin does not know the power-up runs.
    if (golden) SetShovelActive(false);
}

void PlayerShovelController::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID != PowerUpID::DigPower) return;
    Log::Info("Golden Shovel Activated!");
    // Remembered apart from the shovel objects, because a later skin brings a new ordinary shovel
    // that must be hidden too.
    golden = true;
    SetGoldenShovelActive(true);
    SetShovelActive(false);
}

void PlayerShovelController::OnPowerUpExpired(PowerUp& powerUp) {
    if (powerUp.powerUpID != PowerUpID::DigPower) return;
    Log::Info("Golden Shovel DeActivated!");
    golden = false;
    SetGoldenShovelActive(false);
    // Shows the shovel of the current skin, even if the skin changed while the power-up ran.
    SetShovelActive(true);
}
