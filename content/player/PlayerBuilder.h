#pragma once

class GameObject;

// Layers the player's probe and the game's grounds share. "Ground" (6) is the engine's, for diggable
// grounds; the others are named here. Layer 8 belongs to the loose items the magnets sweep
// (ItemTemplates::collectableLayer), so the player keeps out of it.
struct PlayerLayers {
    static constexpr int normalGround = 0;  // "Default": roads, floors, the town
    static constexpr int player = 10;      // "Player": the player's own capsule, out of every probe and sweep
    static constexpr int nonWalkable = 9;  // "NonWalkable": what bars a step
    static constexpr int diggableGround = 6;
};

// The player's character as the game and the tests use it: the root carries a kinematic body and capsule,
// PlayerCharacter, the floating joystick with its provider, the ground probe, the fall detector,
// UpgradeTarget "Player", the movement and the dig controllers, the stack's PlayerStackController, the
// magnet, the PlayerSkinController with every skin of PlayerSkins and the PlayerShovelController; the
// child "StackIndicators" (a world-space canvas over the head) holds the stack's "count/capacity" text and
// its "FULL" badge; the child "Skin" is the first worn model (DiggerMan, PlayerSkins), whose "StackPoint"
// holds the "Stack" (the CollectableStack on the back) and whose shovel point holds the hidden
// "GoldenShovel" after its shovels.
class PlayerBuilder {
public:
    PlayerBuilder() = delete;

    static constexpr float magnetRadius = 2.5f;  // metres around the point a metre above the feet
    static constexpr float magnetYOffset = 1.0f;

    // Fills root (a Template builder). Names the layers above on first use.
    static void Build(GameObject& root);
};
