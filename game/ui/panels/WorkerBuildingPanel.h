#pragma once
#include "game/ui/panels/BuildingPanel.h"

// The worker building's panel. So far only its place in the panel manager.
class WorkerBuildingPanel : public BuildingPanel {};
