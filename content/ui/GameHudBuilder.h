#pragma once
#include "platform/math/Color.h"

class GamePanel;

// The game panel's content: the counters (money, junk, gate keys) down the top left with their icons
// and burst icons, the level label at the top, the three pop-out messages, the drag-to-move hint, the
// power-up list's place, the junk-full warning, and the junk icon's pulse and arrow. The game scene and
// the tests build the HUD with it.
class GameHudBuilder {
public:
    GameHudBuilder() = delete;

    static constexpr const char* releaseToDigMessage = "RELEASE TO DIG!";
    static constexpr const char* dragToMoveMessage = "DRAG TO MOVE";

    static constexpr Color moneyColour{0.35f, 0.80f, 0.35f, 1.0f};
    static constexpr Color junkColour{0.60f, 0.55f, 0.50f, 1.0f};
    static constexpr Color gateKeyColour{0.95f, 0.80f, 0.25f, 1.0f};

    // Fills the panel (its object may be inactive) and sets every widget field of it.
    static void Build(GamePanel& panel);
};
