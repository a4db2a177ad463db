#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CharacterSkin;
class GameObject;
class PowerUp;

// Puts the golden shovel in the character's hand while the DigPower power-up runs (from PowerUpActivated
// to PowerUpExpired, a power-up restored from the save included) and the skin's own shovel back after it.
// The golden shovel follows every new skin to its shovel point; a skin put on while the power-up runs has
// its own shovel hidden at once. Lives on the player's root.
class PlayerShovelController : public Behaviour {
public:
    Ref<GameObject> shovel;        // the worn skin's shovel: the first child of its shovel point; may be none
    Ref<GameObject> goldenShovel;  // scene setting; hidden until the power-up runs

    // Shows or hides the golden shovel alone.
    void SetGoldenShovelActive(bool active);
    bool IsGoldenShovelActive() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerSkinChanged(CharacterSkin& skin);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);
    void SetShovelActive(bool active);

    bool golden = false;  // between the power-up's activation and its expiry
};
