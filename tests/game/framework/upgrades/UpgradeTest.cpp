/*
 * Checks how an upgrade's level, cost and limit follow from the level saved for one target, and
 * how the manager chooses between its two upgrade lists. Most tests build an Upgrade with Make,
 * put it into the manager through the scene's Use, move the saved level with SetLevel and read the
 * answer back. Two tests start from a bare TestEngine instead, to pin what is answered when the
 * save manager or the data manager is absent.
 */
#include "game/framework/upgrades/Upgrade.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTestScene.h"
#include "platform/engine/Scene.h"

namespace {

// The cost to leave a level stands at index level + 1, so the two leading zeros are never read by
// a target at level 1 or above: level 1 reads index 2, which is 100. A maxLevel of 0 means no
// limit.
Upgrade Make(UpgradeType type, std::vector<int> costs = {0, 0, 100, 250, 600}, int maxLevel = 0) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    upgrade.upgradeCosts = std::move(costs);
    upgrade.maxLevel = maxLevel;
    return upgrade;
}

TEST(UpgradeCost, IsTheEntryOfTheNextLevelAndTheLastPastTheEnd) {
    struct Case {
        int level;
        int cost;
    };
    // Level 3 reads index 4, the last entry; level 4 would need index 5 and gets the last entry
    // again. INT_MAX is included because level + 1 does not fit an int there, so the index must be
    // bounded without computing that sum.
    const Case cases[] = {{1, 100}, {2, 250}, {3, 600}, {4, 600}, {9, 600}, {INT_MAX, 600}};
    UpgradeTestScene scene;
    const Upgrade& upgrade = scene.Use(Make(UpgradeType::PlayerDigPower));
    for (const Case& c : cases) {
        scene.SetLevel(UpgradeType::PlayerDigPower, c.level);
        EXPECT_EQ(upgrade.CalculateUpgradeCost(scene.target), c.cost) << "level " << c.level;
    }
}

TEST(UpgradeCost, AnEmptyCostListCostsNothingAndSaysSo) {
    UpgradeTestScene scene;
    // With no entries there is no last cost to fall back on, so this case has its own answer, 0,
    // and a message that names the upgrade type.
    const Upgrade& upgrade = scene.Use(Make(UpgradeType::PlayerDigPower, {}));
    EXPECT_EQ(upgrade.CalculateUpgradeCost(scene.target), 0);
    EXPECT_TRUE(scene.engine.log().Contains("PlayerDigPower has no upgradeCosts"));
}

TEST(UpgradeLevel, ApplyRaisesTheSavedLevelOfItsOwnTargetOnly) {
    UpgradeTestScene scene;
    const Upgrade& upgrade = scene.Use(Make(UpgradeType::WorkerStackCapacity));
    UpgradeTarget& other = scene.MakeTarget("worker-2");
    EXPECT_EQ(upgrade.GetCurrentLevel(scene.target), 1);
    // Apply adds to the saved level rather than setting it: 1 + 2 gives 3. The second target has
    // the same upgrade type but another id, and it keeps its starting level of 1.
    upgrade.Apply(scene.target, 2);
    EXPECT_EQ(upgrade.GetCurrentLevel(scene.target), 3);
    EXPECT_EQ(upgrade.GetCurrentLevel(other), 1);
}

TEST(UpgradeLevel, MaxLevelIsReachedAtTheLimitAndNeverWithoutOne) {
    struct Case {
        int maxLevel;
        int level;
        bool reached;
    };
    // The limit counts as reached from level >= maxLevel, so a level already beyond it (6 of 4) is
    // reached too. Zero and negative limits mean none, and a limit of 1 is reached from the start
    // because levels begin at 1.
    const Case cases[] = {{4, 1, false},    {4, 3, false},     {4, 4, true}, {4, 6, true},
                          {0, 1000, false}, {-1, 1000, false}, {1, 1, true}};
    for (const Case& c : cases) {
        UpgradeTestScene scene;
        const Upgrade& upgrade = scene.Use(Make(UpgradeType::PlayerMovementSpeed, {0}, c.maxLevel));
        scene.SetLevel(UpgradeType::PlayerMovementSpeed, c.level);
        EXPECT_EQ(upgrade.IsMaxLevelReached(scene.target), c.reached)
            << "maxLevel " << c.maxLevel << ", level " << c.level;
    }
}

TEST(UpgradeLevel, OnlyRewardedLevelsBarMoneyAtExactlyThoseLevels) {
    UpgradeTestScene scene;
    Upgrade authored = Make(UpgradeType::SiftingBuildingCapacity);
    const Upgrade& free = scene.Use(authored);
    EXPECT_TRUE(free.CanUpgradeWithMoney(scene.target));

    authored.onlyRewardedLevels = {3, 5};
    // Use took a copy of authored, so the edit above reaches the manager only through this second
    // call. The call also replaces both lists, so the reference named free must not be read after
    // it.
    const Upgrade& rewarded = scene.Use(authored);
    // Level 4 lies between the two listed levels and still accepts money: the list names single
    // levels, not a range. It is compared with the current level, not with the one being bought.
    for (const auto& [level, withMoney] :
         {std::pair{1, true}, {3, false}, {4, true}, {5, false}, {6, true}}) {
        scene.SetLevel(UpgradeType::SiftingBuildingCapacity, level);
        EXPECT_EQ(rewarded.CanUpgradeWithMoney(scene.target), withMoney) << "level " << level;
    }
}

TEST(UpgradeLevel, WithoutASaveManagerALevelReadsAsOneAndApplyChangesNothing) {
    TestEngine engine;
    UpgradeTarget& target = engine.Spawn<UpgradeTarget>("player");
    const Upgrade upgrade = Make(UpgradeType::PlayerDigSpeed);
    upgrade.Apply(target, 3);
    EXPECT_EQ(upgrade.GetCurrentLevel(target), 1);
    EXPECT_EQ(upgrade.CalculateUpgradeCost(target), 100);
    // The three messages match the three calls above, each of which needs the saved level. The
    // cost is still 100 because the level reads as 1, which selects index 2.
    EXPECT_EQ(engine.log().CountContaining("needs SaveManager::Instance"), 3);
}

TEST(GameUpgradesManager, GroupAPicksListAAndAnythingElseListB) {
    struct Case {
        const char* group;
        bool listA;
    };
    // The comparison is exact: lower case, an empty group and a trailing space all lead to list B.
    const Case cases[] = {{"A", true}, {"B", false}, {"a", false}, {"", false}, {"A ", false}};
    for (const Case& c : cases) {
        UpgradeTestScene scene;
        scene.data.upgradeGroup = c.group;
        Upgrade a = Make(UpgradeType::MuseumQueueCap);
        a.upgradeName = "from A";
        Upgrade b = Make(UpgradeType::MuseumQueueCap);
        b.upgradeName = "from B";
        Upgrade secondB = b;
        secondB.upgradeName = "second of B";
        scene.upgrades.allUpgrades = {a};
        // List B starts with another type and holds two matches, so finding "from B" shows that
        // the search goes by type and stops at the first match.
        scene.upgrades.allUpgradesB = {Make(UpgradeType::PlayerDigPower), b, secondB};

        const Upgrade* found = scene.upgrades.GetUpgradeByUpgradeType(UpgradeType::MuseumQueueCap);
        ASSERT_NE(found, nullptr) << "group \"" << c.group << "\"";
        EXPECT_EQ(found->upgradeName, c.listA ? "from A" : "from B") << "group \"" << c.group << "\"";
        EXPECT_EQ(scene.upgrades.GetUpgradeByUpgradeType(UpgradeType::WorkerMovementSpeed), nullptr);
    }
}

TEST(GameUpgradesManager, WithoutAGameDataManagerListBIsUsed) {
    TestEngine engine;
    // The single costs, 1 and 2, only mark which list an upgrade came from.
    GameUpgradesManager& upgrades =
        GameObject::Create("GameUpgradesManager")
            .AddComponent<GameUpgradesManager>(std::vector<Upgrade>{Make(UpgradeType::PlayerDigPower, {1})},
                                               std::vector<Upgrade>{Make(UpgradeType::PlayerDigPower, {2})});
    const Upgrade* found = upgrades.GetUpgradeByUpgradeType(UpgradeType::PlayerDigPower);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->upgradeCosts, std::vector<int>{2});
}

TEST(GameUpgradesManager, SettingThePercentageLogsIt) {
    UpgradeTestScene scene;
    EXPECT_FLOAT_EQ(scene.upgrades.RewardedActivationPercentage(), 30.0f);
    scene.upgrades.SetRewardedButtonActivationPercentage(12.5f);
    EXPECT_FLOAT_EQ(scene.upgrades.RewardedActivationPercentage(), 12.5f);
    EXPECT_EQ(scene.engine.log().Count("RewardedActivationPercentageGameUpgradesHolder => 12.5"), 1);
}

TEST(GameUpgradesManager, ASecondManagerRemovesItsWholeObjectAndTheFirstSurvivesSceneLoads) {
    UpgradeTestScene scene;
    GameObject& second = GameObject::Create("SecondUpgrades");
    GameObject::Create("Child", second.transform());
    second.AddComponent<GameUpgradesManager>();
    // A Ref can be asked whether its object still exists, which a plain reference cannot once the
    // object is destroyed.
    const Ref<GameObject> secondRef(second);
    scene.engine.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameUpgradesManager::Instance.Get(), &scene.upgrades);
    EXPECT_EQ(scene.upgrades.gameObject().scene().name(), "DontDestroyOnLoad");
}

}  // namespace
