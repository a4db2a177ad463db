#pragma once
#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"

// The id under which an upgradable object (the player, a building instance, a worker) keeps its upgrade
// levels in the save.
class UpgradeTarget : public Behaviour {
public:
    std::string upgradeTargetID;  // scene setting
    bool isExistsDayZero =
        true;  // existed before levels were saved per target: adopts a level saved without id

    const std::string& UpgradeTargetID() const { return upgradeTargetID; }
    bool IsExistsDayZero() const { return isExistsDayZero; }

    // For targets created during play (a bought second building).
    void InitializeUpgradeTarget(std::string id, bool existsDayZero) {
        upgradeTargetID = std::move(id);
        isExistsDayZero = existsDayZero;
    }
};
