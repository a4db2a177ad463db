#pragma once
#include <vector>

#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/SkinID.h"
#include "platform/engine/Template.h"

class GameObject;

// The player's skin models, one per SkinID, each the digger in colours of its own. A model's root carries
// CharacterSkin, the Animator with PlayerAnimatorControllers::Player(), the event transmitter and the
// ShovelUpgradeController; its child "ShovelPoint" in the right hand holds "Shovels" (two shovel models
// of two add-on parts each, shown by the dig power level), its child "StackPoint" is where the carried
// stack hangs.
class PlayerSkins {
public:
    PlayerSkins() = delete;

    static constexpr int shovelCount = 2;
    static constexpr int partsPerShovel = 2;

    // Fills root as the model of id (a Template builder's body).
    static void Build(GameObject& root, SkinID id);
    static Template SkinTemplate(SkinID id);  // named "Skin" + the member name
    static std::vector<PlayerSkinController::SkinTemplate> All();
    // The golden shovel worn while the DigPower power-up runs: a child "GoldenShovel" of parent, hidden.
    static GameObject& BuildGoldenShovel(GameObject& parent);
};
