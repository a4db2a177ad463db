#pragma once
#include "game/ui/panels/BuildingPanel.h"

// The museum's building panel. So far only its place in the panel manager.
class MuseumBuildingPanel : public BuildingPanel {};
