#pragma once
#include "game/ui/panels/Panel.h"

// The skin shop. So far only its place in the panel manager; the shop comes with the skin shop itself.
class SkinsShopPanel : public Panel {};
