#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Animator;
class CharacterSkin;
class GroundCheckController;

// The player's fall detector: after 0.1 s without ground under the feet the character is falling and the
// "fall" trigger fires; the first frame with ground again fires "land".
class PlayerFallController : public Behaviour {
public:
    static constexpr float fallGraceSeconds = 0.1f;

    bool IsFalling() const { return isFalling; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerSkinChanged(CharacterSkin& skin);

    float fallTimer = 0.0f;  // seconds without ground, or since the fall began
    bool isFalling = false;
    Ref<GroundCheckController> groundCheckController;
    Ref<Animator> playerAnimator;
};
