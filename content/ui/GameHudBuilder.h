#pragma once
#include "content/shapes/Palette.h"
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

    static constexpr Color moneyColour = Palette::moneyIcon;
    static constexpr Color junkColour = Palette::junkIcon;
    static constexpr Color gateKeyColour = Palette::keyIcon;

    // Fills the panel (its object may be inactive) and sets every widget field of it.
    static void Build(GamePanel& panel);
};
