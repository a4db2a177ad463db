/*
 * Builds the smallest running game in which an upgrade can be looked up, levelled and priced.
 * Tests place an upgrade with Use, move the level of the default target with SetLevel, and then
 * ask the upgrade or the manager for results.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

// A save, the tuning managers and one upgrade target: enough for upgrade levels, costs and values.
struct UpgradeTestScene {
    // Members are built in declaration order, so the engine has to stay first: the initialisers
    // below it spawn into it.
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    GameDataManager& data = GameObject::Create("GameDataManager").AddComponent<GameDataManager>(Group("A"));
    GameUpgradesManager& upgrades = engine.Spawn<GameUpgradesManager>("GameUpgradesManager");
    UpgradeTarget& target = MakeTarget("player");

    static GameData Group(std::string group) {
        GameData authored;
        authored.upgradeGroup = std::move(group);
        return authored;
    }

    UpgradeTarget& MakeTarget(const std::string& id) {
        UpgradeTarget& made = engine.Spawn<UpgradeTarget>(id);
        made.InitializeUpgradeTarget(id, true);
        return made;
    }

    // Puts one upgrade into both lists, so the chosen group does not matter.
    const Upgrade& Use(Upgrade upgrade) {
        upgrades.allUpgrades = {upgrade};
        upgrades.allUpgradesB = {std::move(upgrade)};
        // The reference points into the first list and holds only until that list is next
        // replaced, for example by another Use.
        return upgrades.allUpgrades.front();
    }

    void SetLevel(UpgradeType type, int level) {
        // The level is moved by a difference: from 1, asking for 4 adds 3, and asking for a lower
        // level adds a negative amount. Only the default target is changed.
        const int now = save.GetUpgradeLevelByUpgradeType(type, target);
        save.IncreaseUpgradeLevelByUpgradeType(type, level - now, target);
    }
};
