#pragma once
#include "game/ui/panels/Panel.h"

// The in-game HUD. So far only its place in the panel manager; the counters and buttons come with the HUD.
class GamePanel : public Panel {};
