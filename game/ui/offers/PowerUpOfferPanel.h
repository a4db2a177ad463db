#pragma once
#include "game/ui/panels/Panel.h"

// Offers a timed power-up. So far only its place in the panel manager; the offer comes with the offer panels.
class PowerUpOfferPanel : public Panel {};
