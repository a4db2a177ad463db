#pragma once
#include "game/ui/panels/Panel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"

class AInputManager;
class Animator;
class CharacterSkin;
class GroundCheckController;
class PlayerFallController;
class Rigidbody;
class Tutorial;
class Upgrade;
class UpgradeTarget;
enum class BuildingID : int;
enum class PowerUpID : int;
enum class TreasureID : int;

// Walks the player's character where the finger points, seen from the follow camera: every physics step
// the input manager's direction becomes a step on the ground that the ground probe allows and places.
// Owns the player's input gate (tutorials, pop-ups, reveals and level changes freeze the character) and
// sends the character to the town's starting point at the start of play, at level changes and after a
// fall below fallOutHeight.
//
// Lives on the player's root beside a Rigidbody, the input manager with its provider, a
// GroundCheckController, a PlayerFallController, an UpgradeTarget and the skin model (with its Animator)
// among the children; all are looked up in Awake.
class PlayerMovementController : public Behaviour {
public:
    static constexpr float fallOutHeight = -10.0f;
    static constexpr float movingSpeed = 0.05f;  // metres per second above which the player moves

    float moveSpeed = 0.0f;       // metres per second at full input; from the upgrade when play starts
    float rotationSpeed = 10.0f;  // turning rate factor per second

    // The rigid body moves faster than movingSpeed.
    bool IsPlayerMoving() const;
    // Opens or closes the input manager's gate.
    void SetCanMove(bool value);
    // Velocity and turning to zero, walk animation off.
    void StopMovement();
    // Resets the input, then takes the position and rotation of the town's starting point (logged and
    // skipped while there is no town or no starting point).
    void TeleportToTownStartingPoint();
    void CalculateMovementSpeedWithUpgrades();

    bool IsRotatingForUpgrade() const { return rotateRoutine.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Routine PlaceAtStartOfPlay();
    Routine RotateForUpgrade();
    void StartRotateForUpgrade();
    void Fall();
    void TurnToward(Vector3 direction);
    void InputOn();
    void InputOff(bool reset);
    void InputOnLater(float seconds);

    void OnLevelTransitionStarted();
    void OnLevelTransitionCompleted();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnTutorialStarted(Tutorial* tutorial);
    void OnTutorialEnded(Tutorial* tutorial);
    void OnBuildingRevealed(BuildingID buildingID);
    void OnTreasureSentToMuseum(TreasureID treasureID, bool isPlayerSentFirstTreasure);
    void OnTreasureDisplaySequenceCompleted();
    void OnPopUpPanelShown(Panel::Type panelType);
    void OnPopUpPanelClosed(Panel::Type panelType);
    void OnPowerUpOfferPanelOpened(PowerUpID powerUpID);
    void OnPowerUpOfferPanelClosed();
    void OnPlayerSkinChanged(CharacterSkin& skin);

    Ref<Animator> playerAnimator;
    Ref<AInputManager> inputManager;
    Ref<Rigidbody> playerRigidbody;
    Ref<GroundCheckController> groundCheckController;
    Ref<PlayerFallController> playerFallController;
    Ref<UpgradeTarget> upgradeTarget;
    RoutineHandle rotateRoutine;
    bool warnedNoTown = false;
};
