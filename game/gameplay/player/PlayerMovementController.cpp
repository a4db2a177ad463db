/*
 * Turns input into movement of the character's Rigidbody once per physics step, and decides when
 * input counts at all. FixedUpdate picks one case per step: fall, frozen, walk, blocked or stand,
 * with GroundCheckController judging and placing the steps and PlayerFallController telling when
 * to fall. Events from tutorials, panels, reveals and treasures end in InputOn or InputOff, which
 * share the single gate in the input manager. Two routines run beside the physics steps: one
 * places the character when play starts, the other turns it to the camera at upgrade and shop
 * buildings.
 */
#include "game/gameplay/player/PlayerMovementController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/input/AInputManager.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerFallController.h"
#include "game/town/TownController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace {

// Compared with squared lengths, so it stands for a vector length of 0.00001.
constexpr float noInput = 1e-10f;
constexpr float startOfPlayDelay = 0.1f;
constexpr float tutorialFreezeSeconds = 2.0f;
constexpr float powerUpOfferFreezeSeconds = 0.1f;
constexpr float blockedSpeed = 0.5f;
// Applied per physics step and not scaled by time: an input of length 1 moves the character back
// 0.25 m in one step.
constexpr float blockedPushBack = 0.25f;
constexpr float rotateForUpgradeRate = 5.0f;
constexpr float rotateForUpgradeDoneDegrees = 0.1f;

// The look rotation of direction turned about the vertical axis only.
Quaternion YawToward(Vector3 direction) {
    // The look rotation may also pitch toward the target. Without roll, its w and y are the yaw's
    // own w and y times one common pitch factor, so clearing x and z and dividing by the remaining
    // length leaves the pure yaw.
    Quaternion look = Math::LookRotation(direction);
    look.x = 0.0f;
    look.z = 0.0f;
    const float length = std::sqrt(look.w * look.w + look.y * look.y);
    // With w and y both near zero no yaw is left to recover, and the division would give
    // infinities or NaN.
    if (length < std::numeric_limits<float>::min()) return Math::identity;
    look.w /= length;
    look.y /= length;
    return look;
}

// Tutorial steps that only hold the character for their first seconds.
bool FreezesBriefly(TutorialID id) {
    switch (id) {
        case TutorialID::CollectSoil:
        case TutorialID::DropDirtToSell:
        case TutorialID::CollectMoney:
        case TutorialID::UnlockGate:
        case TutorialID::MuseumCollectMoney:
        case TutorialID::SiftingReveal:
        case TutorialID::ShredderReveal:
        case TutorialID::JunkCapacityReached:
            return true;
        // Other steps get no timed reopening: the gate stays closed until some event calls
        // InputOn, such as the end of the tutorial.
        default:
            return false;
    }
}

}  // namespace

void PlayerMovementController::Awake() {
    GameObject& self = gameObject();
    playerAnimator = self.GetComponentInChildren<Animator>();
    inputManager = self.GetComponent<AInputManager>();
    playerRigidbody = self.GetComponent<Rigidbody>();
    groundCheckController = self.GetComponent<GroundCheckController>();
    playerFallController = self.GetComponent<PlayerFallController>();
    upgradeTarget = self.GetComponent<UpgradeTarget>();
    // These three are required: without any one of them FixedUpdate returns at once and the
    // character never walks. The Animator, fall controller and upgrade target are optional and
    // tested where they are used.
    if (!inputManager || !playerRigidbody || !groundCheckController) {
        Log::Error("PlayerMovementController of '" + self.name +
                   "' needs an input manager, a Rigidbody and a GroundCheckController on its object");
    }
}

void PlayerMovementController::Start() {
    CalculateMovementSpeedWithUpgrades();
    StartRoutine(PlaceAtStartOfPlay());
}

// Each listener added here has its counterpart in OnDisable; a new event must go into both, or the
// controller would still be called while disabled. Both building area events share one handler.
void PlayerMovementController::OnEnable() {
    EventManager::Get<LevelTransitionStarted>().AddListener(
        this, &PlayerMovementController::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().AddListener(
        this, &PlayerMovementController::OnLevelTransitionCompleted);
    EventManager::Get<UpgradeApplied>().AddListener(this, &PlayerMovementController::OnUpgradeApplied);
    EventManager::Get<PlayerEnteredUpgradeBuildingArea>().AddListener(
        this, &PlayerMovementController::StartRotateForUpgrade);
    EventManager::Get<PlayerEnteredShopBuildingArea>().AddListener(
        this, &PlayerMovementController::StartRotateForUpgrade);
    EventManager::Get<TutorialStarted>().AddListener(this, &PlayerMovementController::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().AddListener(this, &PlayerMovementController::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().AddListener(this, &PlayerMovementController::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().AddListener(this,
                                                          &PlayerMovementController::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().AddListener(
        this, &PlayerMovementController::OnTreasureDisplaySequenceCompleted);
    EventManager::Get<PopUpPanelShown>().AddListener(this, &PlayerMovementController::OnPopUpPanelShown);
    EventManager::Get<PopUpPanelClosed>().AddListener(this, &PlayerMovementController::OnPopUpPanelClosed);
    EventManager::Get<PowerUpOfferPanelOpened>().AddListener(
        this, &PlayerMovementController::OnPowerUpOfferPanelOpened);
    EventManager::Get<PowerUpOfferPanelClosed>().AddListener(
        this, &PlayerMovementController::OnPowerUpOfferPanelClosed);
    EventManager::Get<PlayerSkinChanged>().AddListener(this, &PlayerMovementController::OnPlayerSkinChanged);
}

void PlayerMovementController::OnDisable() {
    EventManager::Get<LevelTransitionStarted>().RemoveListener(
        this, &PlayerMovementController::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(
        this, &PlayerMovementController::OnLevelTransitionCompleted);
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &PlayerMovementController::OnUpgradeApplied);
    EventManager::Get<PlayerEnteredUpgradeBuildingArea>().RemoveListener(
        this, &PlayerMovementController::StartRotateForUpgrade);
    EventManager::Get<PlayerEnteredShopBuildingArea>().RemoveListener(
        this, &PlayerMovementController::StartRotateForUpgrade);
    EventManager::Get<TutorialStarted>().RemoveListener(this, &PlayerMovementController::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &PlayerMovementController::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().RemoveListener(this, &PlayerMovementController::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(
        this, &PlayerMovementController::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().RemoveListener(
        this, &PlayerMovementController::OnTreasureDisplaySequenceCompleted);
    EventManager::Get<PopUpPanelShown>().RemoveListener(this, &PlayerMovementController::OnPopUpPanelShown);
    EventManager::Get<PopUpPanelClosed>().RemoveListener(this, &PlayerMovementController::OnPopUpPanelClosed);
    EventManager::Get<PowerUpOfferPanelOpened>().RemoveListener(
        this, &PlayerMovementController::OnPowerUpOfferPanelOpened);
    EventManager::Get<PowerUpOfferPanelClosed>().RemoveListener(
        this, &PlayerMovementController::OnPowerUpOfferPanelClosed);
    EventManager::Get<PlayerSkinChanged>().RemoveListener(this,
                                                          &PlayerMovementController::OnPlayerSkinChanged);
}

// Judges by the body's velocity and not by the input, so a closed gate or a finger on the screen
// makes no difference. Without a body the answer is false.
bool PlayerMovementController::IsPlayerMoving() const {
    return playerRigidbody && glm::length(playerRigidbody->velocity()) > movingSpeed;
}

// This class keeps no count of who closed the gate: one call with true follows however many
// closings came before, so the latest event decides.
void PlayerMovementController::SetCanMove(bool value) {
    if (inputManager) inputManager->SetCanGetInput(value);
}

void PlayerMovementController::StopMovement() {
    if (playerRigidbody) {
        playerRigidbody->SetVelocity(Math::zero);
        playerRigidbody->SetAngularVelocity(Math::zero);
    }
    if (playerAnimator) playerAnimator->SetBool("move", false);
}

void PlayerMovementController::TeleportToTownStartingPoint() {
    if (inputManager) inputManager->ResetInputManager();
    const Transform* point =
        TownController::Instance ? TownController::Instance->PlayerStartingPoint() : nullptr;
    if (!point) {
        // FixedUpdate calls this on every step while the character is below fallOutHeight, so
        // without the flag a scene with no starting point would fill the log.
        if (!warnedNoTown) {
            Log::Warning("PlayerMovementController of '" + gameObject().name +
                         "': no town starting point to send the player to");
            warnedNoTown = true;
        }
        return;
    }
    // With a body present the pose is set through physics, in line with the other moves here; the
    // transform is written directly only when there is no body.
    if (playerRigidbody) {
        playerRigidbody->SetPosition(point->position());
        playerRigidbody->SetRotation(point->rotation());
    } else {
        transform().SetPositionAndRotation(point->position(), point->rotation());
    }
    // A standing player is put back on the last ground the probe saw, so it must see the new ground
    // before the next physics step.
    if (groundCheckController) groundCheckController->CheckGround();
}

void PlayerMovementController::CalculateMovementSpeedWithUpgrades() {
    if (!GameDataManager::Instance || !upgradeTarget) {
        Log::Warning("PlayerMovementController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the movement speed stays " +
                     std::to_string(moveSpeed));
        return;
    }
    const PlayerData& data = GameDataManager::Instance->PlayerData();
    // Computed anew from the base and maximum speeds each time, not added to the old speed, so
    // running it again at Start and after every speed upgrade does not pile up.
    moveSpeed = Utility::GetUpgradedValue(UpgradeType::PlayerMovementSpeed, data.baseMovementSpeed,
                                          data.maxMovementSpeed, *upgradeTarget, true);
}

Routine PlayerMovementController::PlaceAtStartOfPlay() {
    // The town may come up after the player, so its instance is awaited before the starting point
    // is asked for.
    co_await WaitUntil([] { return static_cast<bool>(TownController::Instance); });
    co_await WaitForSeconds(startOfPlayDelay);
    TeleportToTownStartingPoint();
    if (playerRigidbody) {
        // Keeps the character from tipping over sideways or forward while leaving the turn about
        // the vertical axis free for TurnToward.
        playerRigidbody->SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                        RigidbodyConstraints::FreezeRotationZ);
    }
}

void PlayerMovementController::FixedUpdate() {
    if (!playerRigidbody || !inputManager || !groundCheckController) return;
    Rigidbody& body = *playerRigidbody;
    // Checked ahead of the input gate, so a character that drops out of the world is brought back
    // even while a tutorial or panel holds it. The step then carries on from the new place.
    if (body.position().y <= fallOutHeight) {
        StopMovement();
        TeleportToTownStartingPoint();
    }

    const Vector3 direction = inputManager->InputDirection();
    const bool hasInput = glm::dot(direction, direction) >= noInput;
    // Comes before the gate test, so a frozen character with no input still falls instead of
    // hanging in the air. With input the walking branch below runs instead, and the ground probe
    // decides.
    if (!hasInput && playerFallController && playerFallController->IsFalling()) {
        Fall();
        return;
    }
    if (!inputManager->CanGetInput()) {
        StopMovement();
        return;
    }
    if (hasInput) {
        if (playerAnimator) {
            playerAnimator->SetBool("move", true);
            // The lower bound keeps the walk cycle visibly running on a slight push: an input of
            // length 0.05 plays at 0.15, one of 0.6 at 0.6.
            playerAnimator->SetFloat("movementSpeed", std::clamp(glm::length(direction), 0.15f, 1.0f));
        }
        // Input is relative to the screen, so the camera's rotation turns it into a world
        // direction; without a camera it is taken as a world direction already.
        const Quaternion view =
            CameraController::Instance ? CameraController::Instance->transform().rotation() : Math::identity;
        const Vector3 world = view * direction;
        const Vector3 current = body.position();
        // Input length scales the step: at a moveSpeed of 5 and a physics step of 0.02 s, full
        // input aims 0.1 m ahead and half input 0.05 m.
        const Vector3 target = current + world * Time::fixedDeltaTime() * moveSpeed;
        if (groundCheckController->CanMove(target)) {
            body.MovePosition(groundCheckController->GetMovementPositionOnGround(target, current));
            TurnToward(world);
        } else {
            // Blocked: the body keeps its direction of motion but is held to 0.5 m/s, and is set
            // back against the input so it does not stay pressed at the edge. The length test
            // avoids dividing by zero for a body at rest. The character does not turn in this
            // case.
            const Vector3 velocity = body.velocity();
            const float speed = glm::length(velocity);
            body.SetVelocity(speed > 0.00001f ? velocity / speed * blockedSpeed : Math::zero);
            body.SetPosition(current - world * blockedPushBack);
        }
        return;
    }
    StopMovement();
    // A standing character follows the ground as it sinks under the shovel.
    if (groundCheckController->IsOnGround()) body.SetPosition(groundCheckController->LastGroundHitPosition());
}

// Descends at a constant twice the walking speed along the character's own up axis, with no
// sideways motion: at a moveSpeed of 5 and a 0.02 s step, 0.2 m per step. Relies on FixedUpdate
// having checked the body.
void PlayerMovementController::Fall() {
    Rigidbody& body = *playerRigidbody;
    body.MovePosition(body.position() - transform().up() * Time::fixedDeltaTime() * moveSpeed * 2.0f);
}

void PlayerMovementController::TurnToward(Vector3 direction) {
    if (glm::dot(direction, direction) < noInput) return;
    Rigidbody& body = *playerRigidbody;
    // Turns by a fraction of the remaining angle, fast at first and then easing out. With a
    // rotationSpeed of 10 and a 0.02 s step the fraction is 0.2, so 90 degrees become 72, then
    // 57.6.
    body.MoveRotation(
        Math::Slerp(body.rotation(), YawToward(direction), Time::fixedDeltaTime() * rotationSpeed));
}

void PlayerMovementController::StartRotateForUpgrade() {
    // Two routines would otherwise turn the character at once. The stopped one never reaches its
    // own reopening of the gate, but the new one closes it again and reopens it at its end.
    if (rotateRoutine.IsRunning()) StopRoutine(rotateRoutine);
    rotateRoutine = StartRoutine(RotateForUpgrade());
}

Routine PlayerMovementController::RotateForUpgrade() {
    SetCanMove(false);
    float timer = 0.0f;
    while (true) {
        // Fetched again on each pass, because the camera rig can disappear while the routine waits
        // for the next frame.
        const CameraController* rig = CameraController::Instance.Get();
        if (!rig) break;
        const Camera* camera = rig->MainCamera();
        const Vector3 cameraPosition = camera ? camera->transform().position() : rig->transform().position();
        Vector3 toCamera = cameraPosition - transform().position();
        toCamera.y = 0.0f;
        Vector3 forward = transform().forward();
        forward.y = 0.0f;
        // With the camera straight above, or the character facing straight up or down, there is no
        // horizontal heading to turn to or measure, so the turn ends here.
        if (glm::dot(toCamera, toCamera) < noInput || glm::dot(forward, forward) < noInput) break;

        // The fraction grows with time and applies to the rotation reached so far: nothing on the
        // first pass, half of the remaining angle at 0.1 s, all of it at 0.2 s.
        const Quaternion turned =
            Math::Slerp(transform().rotation(), YawToward(toCamera), timer * rotateForUpgradeRate);
        if (playerRigidbody)
            playerRigidbody->SetRotation(turned);
        else
            transform().SetRotation(turned);
        timer += Time::deltaTime();
        co_await NextFrame();

        // Measured after the wait, so that a rotation set on the body has had a frame to show in
        // the transform.
        forward = transform().forward();
        forward.y = 0.0f;
        if (Math::Angle(forward, toCamera) <= rotateForUpgradeDoneDegrees) break;
    }
    // Every way out of the loop leads here, so an early break does not leave the character frozen.
    SetCanMove(true);
}

void PlayerMovementController::InputOn() {
    SetCanMove(true);
}

void PlayerMovementController::InputOff(bool reset) {
    SetCanMove(false);
    if (reset && inputManager) inputManager->ResetInputManager();
}

void PlayerMovementController::InputOnLater(float seconds) {
    // Runs whatever happened meanwhile; only the controller's own end stops it.
    Tweens::DelayedCall(seconds, [self = Ref<PlayerMovementController>(this)] {
        // The delayed call can outlive the controller, so it holds a Ref and tests it instead of
        // using a bare pointer.
        if (self) self->InputOn();
    });
}

void PlayerMovementController::OnLevelTransitionStarted() {
    TeleportToTownStartingPoint();
}

void PlayerMovementController::OnLevelTransitionCompleted() {
    StopMovement();
    if (inputManager) inputManager->ResetInputManager();
    // The gate opens last, once the old motion and input are cleared, so the new level starts from
    // rest.
    InputOn();
}

void PlayerMovementController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::PlayerMovementSpeed) CalculateMovementSpeedWithUpgrades();
}

void PlayerMovementController::OnTutorialStarted(Tutorial* tutorial) {
    // A null tutorial counts as a lasting one and keeps the gate closed without a timer.
    if (tutorial && FreezesBriefly(tutorial->tutorialID)) {
        InputOff(true);
        InputOnLater(tutorialFreezeSeconds);
    } else {
        InputOff(false);
    }
}

void PlayerMovementController::OnTutorialEnded(Tutorial*) {
    InputOn();
}

void PlayerMovementController::OnBuildingRevealed(BuildingID buildingID) {
    // Other buildings leave the character free. For these two no timer is started, so a later
    // event has to reopen the gate.
    if (buildingID != BuildingID::Worker && buildingID != BuildingID::Museum) return;
    Log::Info("Building Revealed");
    InputOff(true);
}

void PlayerMovementController::OnTreasureSentToMuseum(TreasureID, bool) {
    // The completed display sequence reopens the gate.
    InputOff(false);
}

void PlayerMovementController::OnTreasureDisplaySequenceCompleted() {
    InputOn();
}

void PlayerMovementController::OnPopUpPanelShown(Panel::Type) {
    InputOff(true);
}

void PlayerMovementController::OnPopUpPanelClosed(Panel::Type) {
    InputOn();
}

void PlayerMovementController::OnPowerUpOfferPanelOpened(PowerUpID) {
    InputOff(true);
    // The hold lasts 0.1 s, not as long as the panel stays open; the closing event opens the gate
    // as well, which does no harm if it is open already.
    InputOnLater(powerUpOfferFreezeSeconds);
}

void PlayerMovementController::OnPowerUpOfferPanelClosed() {
    InputOn();
}

void PlayerMovementController::OnPlayerSkinChanged(CharacterSkin& skin) {
    // The Animator found before belongs to the former model, so walk parameters would no longer
    // reach the visible character.
    playerAnimator = skin.gameObject().GetComponentInChildren<Animator>();
}
