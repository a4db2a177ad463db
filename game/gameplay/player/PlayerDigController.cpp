/*
 * Digging runs as a loop through the animator. Update holds the diggable ground under the player
 * and sets the animator's "dig" flag; the dig event then calls OnDig, which works on the held
 * ground. Speed and power are cached values, computed in Start and again when a matching upgrade
 * is applied.
 */
#include "game/gameplay/player/PlayerDigController.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/ground/IDiggableGround.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/DigSettings.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerFallController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/services/haptics/GameVibrationManager.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

void PlayerDigController::Awake() {
    GameObject& self = gameObject();
    upgradeTarget = self.GetComponent<UpgradeTarget>();
    groundCheckController = self.GetComponent<GroundCheckController>();
    playerMovementController = self.GetComponent<PlayerMovementController>();
    playerFallController = self.GetComponent<PlayerFallController>();
    playerAnimator = self.GetComponentInChildren<Animator>();
}

// Both calculations use the upgrade target, and the first also the animator, so they have to come
// after the lookups in Awake.
void PlayerDigController::Start() {
    CalculateDigFrequencyWithUpgradeLevel();
    CalculateDigPowerWithUpgradeLevel();
}

void PlayerDigController::OnEnable() {
    EventManager::Get<::Dig>().AddListener(this, &PlayerDigController::OnDig);
    EventManager::Get<UpgradeApplied>().AddListener(this, &PlayerDigController::OnUpgradeApplied);
    EventManager::Get<PlayerSkinChanged>().AddListener(this, &PlayerDigController::OnPlayerSkinChanged);
    EventManager::Get<DigSettingsChanged>().AddListener(this, &PlayerDigController::OnDigSettingsChanged);
}

// Mirrors OnEnable pair by pair: a listener added there needs its removal here, or a disabled
// controller would still be called.
void PlayerDigController::OnDisable() {
    EventManager::Get<::Dig>().RemoveListener(this, &PlayerDigController::OnDig);
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &PlayerDigController::OnUpgradeApplied);
    EventManager::Get<PlayerSkinChanged>().RemoveListener(this, &PlayerDigController::OnPlayerSkinChanged);
    EventManager::Get<DigSettingsChanged>().RemoveListener(this, &PlayerDigController::OnDigSettingsChanged);
}

void PlayerDigController::CalculateDigFrequencyWithUpgradeLevel() {
    if (GameDataManager::Instance && upgradeTarget) {
        const PlayerData& data = GameDataManager::Instance->PlayerData();
        digSpeed = Utility::GetUpgradedValue(UpgradeType::PlayerDigSpeed, data.baseDigSpeed, data.maxDigSpeed,
                                             *upgradeTarget, true);
    } else {
        Log::Warning("PlayerDigController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the dig speed stays " + std::to_string(digSpeed));
    }
    // Sent in both cases, so the animator gets the kept digSpeed even when there is no tuning
    // data.
    if (playerAnimator) playerAnimator->SetFloat("digSpeed", digSpeed);
}

void PlayerDigController::CalculateDigPowerWithUpgradeLevel() {
    if (!GameDataManager::Instance || !upgradeTarget) {
        Log::Warning("PlayerDigController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the dig power stays " + std::to_string(digPower));
        return;
    }
    const PlayerData& data = GameDataManager::Instance->PlayerData();
    // The upgraded value is computed as a float and the cast drops the fraction, so 3.9 gives a
    // power of 3.
    digPower = static_cast<int>(
        Utility::GetUpgradedValue(UpgradeType::PlayerDigPower, static_cast<float>(data.baseDigPower),
                                  static_cast<float>(data.maxDigPower), *upgradeTarget, true));
}

// The availability test in Update and the dig itself both use this point, so they agree on the
// spot as long as the player has not moved or turned in between.
Vector3 PlayerDigController::GetDigPosition() const {
    return transform().position() + transform().forward() * digPositionOffset;
}

void PlayerDigController::Update() {
    if (!playerAnimator) return;
    const GroundCheckController* probe = groundCheckController.Get();
    // Without a probe or off the ground the hold is dropped, and a dig event that comes late finds
    // nothing to work on. If the player is on the ground but the collider is gone, the hold stays
    // as it was.
    if (!probe || !probe->IsOnGround()) {
        diggableGround = nullptr;
    } else if (Collider* ground = probe->GroundCollider()) {
        if (!probe->IsOnDiggableGround()) {
            diggableGround = nullptr;
        } else if (!diggableGround) {
            // A held ground stays held while the probe keeps reporting diggable ground.
            diggableGround = ground->gameObject().GetComponent<IDiggableGround>();
        }
    }
    // A missing movement controller counts as standing still, so digging works without one.
    const bool moving = playerMovementController && playerMovementController->IsPlayerMoving();
    playerAnimator->SetBool("dig",
                            diggableGround && diggableGround->AvailableForDig(GetDigPosition()) && !moving);
}

void PlayerDigController::OnDig() {
    IDiggableGround* ground = diggableGround.Get();
    // Update may have let go of the ground between the start of the clip and its event.
    if (!ground) return;
    int power = digPower;
    if (PowerUpsController::Instance && PowerUpsController::Instance->IsPowerUpActive(PowerUpID::DigPower)) {
        // The power-up goes by the ground instead of the upgrade level: with hardness 5 and a
        // margin of, say, 1, the power is 6. Only the local value changes, so digPower applies
        // again as soon as the power-up ends.
        power = ground->GroundHardness() + powerUpPowerAboveHardness;
    }
    const Vector3 digPosition = GetDigPosition();
    ground->Dig(digPosition, power, 0.0f, 0, false);
    // A refused dig still shows, vibrates and counts.
    if (PoolManager::Instance) {
        if (GameObject* particle =
                PoolManager::Instance->Spawn(digParticlePoolType, digPosition, Math::identity)) {
            // Set at every spawn, because a pooled particle may still have the colour of the
            // ground it was last used on.
            if (auto* effect = particle->GetComponentInChildren<ParticleSystem>(true))
                effect->startColor = ground->DigParticleColor();
        }
    }
    // Haptics and analytics are optional; a missing instance skips its own step and the dig has
    // already happened.
    if (GameVibrationManager::Instance) GameVibrationManager::Instance->Vibrate(HapticTypes::HeavyImpact);
    if (GameEventManager::Instance) GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::Dig);
}

// The upgrade only selects which value to recompute; the result comes from the tuning data and
// upgradeTarget, not from the event.
void PlayerDigController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::PlayerDigSpeed)
        CalculateDigFrequencyWithUpgradeLevel();
    else if (upgrade.upgradeType == UpgradeType::PlayerDigPower)
        CalculateDigPowerWithUpgradeLevel();
}

void PlayerDigController::OnPlayerSkinChanged(CharacterSkin& skin) {
    // The new model brings its own Animator, which has not received digSpeed yet, so the speed is
    // computed and sent again. If the skin has no Animator, Update returns early and the "dig"
    // flag is no longer set.
    playerAnimator = skin.gameObject().GetComponentInChildren<Animator>();
    CalculateDigFrequencyWithUpgradeLevel();
}

void PlayerDigController::OnDigSettingsChanged(const DigSettings& settings) {
    digSpeed = settings.PlayerDigFrequency;
    tapToDig = settings.TapToDig;
    canDigWhileMoving = settings.DigWhileMoving;
}
