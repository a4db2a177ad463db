#pragma once
#include "game/framework/upgrades/UpgradeType.h"

// An authored upgrade: how one improvable quantity grows by level. Carried by UpgradeApplied; listeners
// recompute when its type is one of theirs.
class Upgrade {
public:
    UpgradeType upgradeType{};
};
