#pragma once
#include "game/ui/panels/Panel.h"

// The panel of a building's upgrades. So far only its place in the panel manager; the upgrade rows come with
// the building panels.
class BuildingPanel : public Panel {};
