/*
 * Checks how a base value, a limit and a target's saved level combine into the value an upgrade
 * gives. A table of cases covers each way of computing it, and two further tests cover which
 * target and list are read and what happens when no upgrade matches. Each lookup goes through the
 * manager and the save, so these have to be set up before the value is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/upgrades/UpgradeTestScene.h"
#include "game/framework/util/Utility.h"

namespace {

struct FormulaCase {
    const char* name;
    int maxLevel;
    float step;  // valueChangeMultiplierEachUpgrade
    std::vector<float> values;
    float base;
    float max;
    bool useValues;
    int level;
    float expected;
};

TEST(GetUpgradedValue, FollowsTheValueListTheLinearRangeOrTheStep) {
    // A wanted, non-empty value list comes first and is indexed by the level itself: level 2 gives
    // 12, level 7 the last entry. Otherwise a positive max with more than one level gives a
    // straight line, base + (max - base) * (level - 1) / (maxLevel - 1): 3 + 3 * 1 / 3 = 4, or
    // falling, 4 - 3 * 2 / 4 = 2.5. A max of zero or below adds the step for each level gained: 2
    // + 2 * 0.5 = 3. A positive max without at least two levels leaves the base, as the line would
    // have no span to divide by.
    const FormulaCase cases[] = {
        {"linear, first level", 4, 0.0f, {}, 3.0f, 6.0f, true, 1, 3.0f},
        {"linear, second level", 4, 0.0f, {}, 3.0f, 6.0f, true, 2, 4.0f},
        {"linear, third level", 4, 0.0f, {}, 3.0f, 6.0f, true, 3, 5.0f},
        {"linear, last level", 4, 0.0f, {}, 3.0f, 6.0f, true, 4, 6.0f},
        {"linear, past the last level: no limit check", 4, 0.0f, {}, 3.0f, 6.0f, true, 5, 7.0f},
        {"linear, falling time", 5, 0.0f, {}, 4.0f, 1.0f, true, 3, 2.5f},
        {"value list", 4, 0.0f, {0.0f, 10.0f, 12.0f, 15.0f}, 1.0f, 99.0f, true, 2, 12.0f},
        {"value list, past its end", 4, 0.0f, {0.0f, 10.0f, 12.0f, 15.0f}, 1.0f, 99.0f, true, 7, 15.0f},
        {"value list not wanted: linear", 4, 0.0f, {0.0f, 10.0f, 12.0f, 15.0f}, 3.0f, 6.0f, false, 2, 4.0f},
        {"step without a limit", 0, 0.5f, {}, 2.0f, 0.0f, true, 3, 3.0f},
        {"step with a negative limit", 10, 0.5f, {}, 2.0f, -1.0f, true, 3, 3.0f},
        {"one level and a limit: the base", 1, 0.5f, {}, 2.0f, 5.0f, true, 3, 2.0f},
        {"no level limit and a limit: the base", 0, 0.5f, {}, 2.0f, 5.0f, true, 2, 2.0f},
    };
    for (const FormulaCase& c : cases) {
        UpgradeTestScene scene;
        Upgrade upgrade;
        upgrade.upgradeType = UpgradeType::PlayerMovementSpeed;
        // Costs play no part in the value.
        upgrade.upgradeCosts = {0};
        upgrade.maxLevel = c.maxLevel;
        upgrade.valueChangeMultiplierEachUpgrade = c.step;
        upgrade.upgradeValues = c.values;
        scene.Use(upgrade);
        scene.SetLevel(UpgradeType::PlayerMovementSpeed, c.level);
        EXPECT_FLOAT_EQ(Utility::GetUpgradedValue(UpgradeType::PlayerMovementSpeed, c.base, c.max,
                                                  scene.target, c.useValues),
                        c.expected)
            << c.name;
    }
}

TEST(GetUpgradedValue, ReadsTheLevelOfTheGivenTargetFromTheChosenList) {
    UpgradeTestScene scene;
    Upgrade listA;
    listA.upgradeType = UpgradeType::WorkerMovementSpeed;
    listA.upgradeCosts = {0};
    listA.maxLevel = 3;
    Upgrade listB = listA;
    listB.maxLevel = 5;
    scene.upgrades.allUpgrades = {listA};
    scene.upgrades.allUpgradesB = {listB};
    UpgradeTarget& other = scene.MakeTarget("worker-2");
    // Only the default target is raised; the other one stays at level 1 and so gets the base value
    // below.
    scene.SetLevel(UpgradeType::WorkerMovementSpeed, 3);

    // List A ends at level 3, so level 3 gives the full 6.
    EXPECT_FLOAT_EQ(
        Utility::GetUpgradedValue(UpgradeType::WorkerMovementSpeed, 2.0f, 6.0f, scene.target, true), 6.0f);
    EXPECT_FLOAT_EQ(Utility::GetUpgradedValue(UpgradeType::WorkerMovementSpeed, 2.0f, 6.0f, other, true),
                    2.0f);
    scene.data.upgradeGroup = std::string("B");  // a literal trips a false -Wrestrict in g++ 12
    // The same level 3 is now measured against the five levels of list B: 2 + 4 * 2 / 4 = 4. The
    // changed group takes effect on the very next call.
    EXPECT_FLOAT_EQ(
        Utility::GetUpgradedValue(UpgradeType::WorkerMovementSpeed, 2.0f, 6.0f, scene.target, true), 4.0f);
}

TEST(GetUpgradedValue, WithoutAnUpgradeOfTheTypeGivesTheBaseAndSaysSo) {
    UpgradeTestScene scene;
    // No upgrade was placed with Use, so the limit of 15 is ignored and the base comes back.
    EXPECT_FLOAT_EQ(
        Utility::GetUpgradedValue(UpgradeType::MuseumTicketPrice, 2.0f, 15.0f, scene.target, true), 2.0f);
    EXPECT_TRUE(scene.engine.log().Contains("no upgrade of type MuseumTicketPrice"));
}

}  // namespace
