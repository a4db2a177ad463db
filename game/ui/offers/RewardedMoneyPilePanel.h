#pragma once
#include "game/ui/panels/BuildingPanel.h"

// Offers a level's money pile for a rewarded advertisement. So far only its place in the panel manager.
class RewardedMoneyPilePanel : public BuildingPanel {};
