#pragma once
#include "game/ui/panels/BuildingPanel.h"

// Offers a refill of an emptied dig ground. So far only its place in the panel manager.
class GroundFillerTruckPanel : public BuildingPanel {};
