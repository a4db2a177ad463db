#pragma once
#include "game/ui/panels/Panel.h"

// Offers a skin for a rewarded advertisement. So far only its place in the panel manager.
class SkinOfferPanel : public Panel {};
