#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class Animator;
class CharacterSkin;
class GroundCheckController;
class IDiggableGround;
class PlayerFallController;
class PlayerMovementController;
class Upgrade;
class UpgradeTarget;
struct DigSettings;

// The player digs by standing still on a dig area: while the spot in front of the character can be dug
// and the character does not move, the skin's dig animation runs ("dig"), and each of its "Dig" events
// strikes the ground there with digPower. The dig speed upgrade sets the animation's playback speed
// ("digSpeed"); the DigPower power-up strikes ten harder than the ground's hardness.
//
// Lives on the player's root beside UpgradeTarget, GroundCheckController, PlayerMovementController and
// PlayerFallController; the Animator is the skin model's, among the children.
class PlayerDigController : public Behaviour {
public:
    static constexpr int powerUpPowerAboveHardness = 10;

    int digPower = 0;                // from the upgrade when the player starts
    float digSpeed = 0.0f;           // from the upgrade; the dig animation's playback speed
    bool tapToDig = false;           // from the debug dig settings; nothing reads it
    bool canDigWhileMoving = false;  // from the debug dig settings; nothing reads it
    float digPositionOffset = 0.1f;  // metres in front of the character
    Pools::Types digParticlePoolType = Pools::Types::DigParticle;

    // Sets digSpeed and writes it to the animation.
    void CalculateDigFrequencyWithUpgradeLevel();
    // Sets digPower, truncated toward zero.
    void CalculateDigPowerWithUpgradeLevel();
    // The world point a strike digs: in front of the character's feet.
    Vector3 GetDigPosition() const;

    IDiggableGround* HeldGround() const { return diggableGround.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnDig();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPlayerSkinChanged(CharacterSkin& skin);
    void OnDigSettingsChanged(const DigSettings& settings);

    Ref<UpgradeTarget> upgradeTarget;
    Ref<GroundCheckController> groundCheckController;
    Ref<PlayerMovementController> playerMovementController;
    Ref<PlayerFallController> playerFallController;
    Ref<Animator> playerAnimator;
    Ref<IDiggableGround> diggableGround;  // the ground under the character while it stays diggable
};
