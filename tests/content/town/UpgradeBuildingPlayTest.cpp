/*
 * Drives whole play sessions over a seeded save to check what an upgrade purchase does. A purchase
 * takes one path: the player is teleported onto a pad, frames run until that pad's panel is on
 * top, and a button on one of its rows is clicked. The helpers look everything up through the
 * running game's singletons, so they work only after a session has started. One test follows the
 * click into money, labels, animation, particles and analytics events; the other compares gameplay
 * values before and after a restart on the same data directory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/items/ItemTemplates.h"
#include "content/scenes/VendorStandIns.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/PlayerDigController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/BuildingUpgradeAreaController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/UpgradeBuilding.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/ui/hud/CurrencyAmountHolder.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// Skips pads that are switched off, so a type whose only pad is inactive gives null, which
// OpenAtPad reports as false.
BuildingUpgradeAreaController* PadFor(Panel::Type type) {
    for (BuildingUpgradeAreaController* pad : All<BuildingUpgradeAreaController>())
        if (pad->panelType == type && pad->isActiveAndEnabled()) return pad;
    return nullptr;
}

// Stands on the pad until its panel is on top.
bool OpenAtPad(PlaySession& session, Panel::Type type) {
    BuildingUpgradeAreaController* pad = PadFor(type);
    if (!pad) return false;
    Teleport(pad->upgradeArea->transform().position());
    // The panel opens only as frames run, so the teleport alone is not enough; the wait gives up
    // after 5 seconds.
    return RunUntil(
        session, [type] { return UIManager::Instance->GetTopPanelOrPopupType() == type; }, 5.0);
}

// The panel and its container are dereferenced unchecked, so pass only a panel type that has
// upgrade rows.
UpgradeHoldersContainer& Rows(Panel::Type type) {
    return *UIManager::Instance->GetPanelByType(type)
                ->gameObject()
                .GetComponentInChildren<UpgradeHoldersContainer>();
}

// Rows that are null or have no upgrade assigned are passed over. The result is null when no row
// matches, so a caller must check it or be sure the panel lists that upgrade.
UpgradeHolder* RowOf(Panel::Type type, UpgradeType upgrade) {
    for (const Ref<UpgradeHolder>& row : Rows(type).UpgradeHolders())
        if (row && row->GetUpgrade() && row->GetUpgrade()->upgradeType == upgrade) return row.Get();
    return nullptr;
}

// Counts exact matches of the id instead of stopping at the first, so a purchase that logs its
// event twice fails a comparison with 1.
int Designs(const std::string& id) {
    int count = 0;
    for (const auto& event : VendorStandIns::Ensure().gameAnalyticsService().events())
        count += event.value("eventId", "") == id;
    return count;
}

}  // namespace

// The player walks onto the upgrade building's pad: the camera goes to the building and the panel lists
// the player's four upgrades; a pay click and a watch click each buy a level; leaving closes the panel.
TEST(UpgradeBuildingPlay, PadPanelBuysThePlayersUpgrades) {
    TempDataDir data("upgrade-building-pad");
    // Past the tutorial steps (the upgrade building's revealed it), so none takes the camera meanwhile.
    Seed(data, [](SaveManager& save) {
        save.AddBuildingIDToRevealedBuildings(BuildingID::Upgrade);
        CompleteTutorialsBut(save, {});
    });
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start());
    RunFor(session, 3.0);
    auto* building = dynamic_cast<UpgradeBuilding*>(
        TownController::Instance->GetBuildingByBuildingID(BuildingID::Upgrade, 0));
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(building->gameObject().activeInHierarchy());
    SaveManager& save = *SaveManager::Instance;
    // Adding the difference sets the balance to exactly 500 whatever the session started with,
    // which makes the later amount exact: 500 - 80 = 420.
    save.IncreaseCurrentCurrencyAmount(500 - save.GetCurrentCurrencyAmount());

    ASSERT_TRUE(OpenAtPad(session, Panel::Type::UpgradeBuilding));
    std::vector<std::string> names;
    for (const Ref<UpgradeHolder>& row : Rows(Panel::Type::UpgradeBuilding).UpgradeHolders())
        names.push_back(row->upgradeNameText->text);
    // Comparing whole vectors also fixes the order and the number of rows.
    EXPECT_EQ(names, (std::vector<std::string>{"SPEED", "DIG SPEED", "SHOVEL", "CAPACITY"}));
    UpgradeHolder& shovel = *RowOf(Panel::Type::UpgradeBuilding, UpgradeType::PlayerDigPower);
    EXPECT_EQ(shovel.upgradeCurrentLevelText->text, "Level 1");
    EXPECT_EQ(shovel.buttonWithTextNormal->buttonText->text, "80");

    ASSERT_TRUE(shovel.buttonWithTextNormal->GetButton()->Click());
    // No frame runs between the click and these checks: the balance, the amount shown on the HUD,
    // the row's label and the saved level must all have changed within the click itself.
    EXPECT_EQ(save.GetCurrentCurrencyAmount(), 420);
    EXPECT_EQ(
        UIManager::Instance->gamePanel->GetCurrencyAmountHolder(CurrencyAmountHolderID::Money)->ShownAmount(),
        420);
    EXPECT_EQ(shovel.upgradeCurrentLevelText->text, "Level 2");
    EXPECT_EQ(save.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigPower,
                                                *Player().GetComponent<UpgradeTarget>()),
              2);
    // The animator state and the particle pool are read after one frame has run.
    session.Step();
    EXPECT_EQ(building->upgradeBuildingAnimator->GetCurrentStateName(), "Drill");
    // One fewer passive object than the pool's size means exactly one particle is in use.
    EXPECT_EQ(PoolManager::Instance->GetObjectPool(Pools::Types::PlayerUpgradeParticle)->PassiveCount(),
              ItemTemplates::upgradeParticlePoolSize - 1);
    // The id ends in 1 although the row already shows Level 2.
    EXPECT_EQ(Designs("UpgradeApplied:PlayerDigPower:Player:1"), 1);

    UpgradeHolder& speed = *RowOf(Panel::Type::UpgradeBuilding, UpgradeType::PlayerMovementSpeed);
    ASSERT_TRUE(speed.buttonWithTextRewarded->GetButton()->Click());
    // Unlike the paid click, the rewarded one may deliver its level some frames later, so the
    // label is awaited for up to 3 seconds.
    ASSERT_TRUE(RunUntil(
        session, [&] { return speed.upgradeCurrentLevelText->text == "Level 2"; }, 3.0));
    // Still 420: the rewarded level takes no money.
    EXPECT_EQ(save.GetCurrentCurrencyAmount(), 420);
    EXPECT_EQ(Designs("UpgradeAppliedWithRewarded:PlayerMovementSpeed:Player:1"), 1);

    Park();
    ASSERT_TRUE(RunUntil(
        session, [] { return UIManager::Instance->GetTopPanelOrPopupType() == Panel::Type::Game; }, 1.0));
}

// A level bought at each building's pad is saved for that building or the player: after a restart on the
// same store each quantity is the upgraded one.
TEST(UpgradeBuildingPlay, BoughtLevelsChangeTheirQuantitiesAcrossARestart) {
    struct Case {
        const char* name;
        Panel::Type panel;
        UpgradeType type;
        int levels;  // bought; one level of dig power does not yet reach the next whole point
        // A function rather than a stored value or pointer, because the cases outlive the first
        // session and must read the objects of whichever session is running.
        std::function<float()> quantity;
    };
    // Looks the building up anew on each call, so no pointer from the closed session is kept.
    const auto sifting = [] {
        return dynamic_cast<SiftingBuilding*>(
            TownController::Instance->GetBuildingByBuildingID(BuildingID::Sifting, 0));
    };
    const auto sales = [] {
        return dynamic_cast<SalesBuilding*>(
            TownController::Instance->GetBuildingByBuildingID(BuildingID::Sale, 0));
    };
    const Case cases[] = {
        {"dig power", Panel::Type::UpgradeBuilding, UpgradeType::PlayerDigPower, 2,
         [] { return static_cast<float>(Player().GetComponent<PlayerDigController>()->digPower); }},
        {"stack capacity", Panel::Type::UpgradeBuilding, UpgradeType::PlayerStackCapacity, 1,
         [] { return static_cast<float>(PlayStatistics::FindPlayerStack()->StackCapacity()); }},
        {"truck speed", Panel::Type::SalesBuilding, UpgradeType::SalesBuildingExchangeSpeed, 1,
         [sales] { return sales()->SalesTruckMovementController()->CurrentTruckSpeed(); }},
        {"sifting period", Panel::Type::SiftingBuilding, UpgradeType::SiftingBuildingProcessSpeed, 1,
         [sifting] { return sifting()->siftingFrequency; }},
    };
    TempDataDir data("upgrade-building-restart");
    // Past the tutorial steps: the buildings they reveal are there, and none takes the camera meanwhile.
    Seed(data, [](SaveManager& save) {
        save.AddBuildingIDToRevealedBuildings(BuildingID::Upgrade);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
        CompleteTutorialsBut(save, {});
    });
    // Filled in the order of the cases and declared outside the block, so the values survive the
    // first session and can be matched by index.
    std::vector<float> upgraded;
    {
        // The block ends this session before the second one opens the same data directory.
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start());
        RunFor(session, 3.0);
        // One top-up has to cover all five purchases: 2 + 1 + 1 + 1.
        SaveManager::Instance->IncreaseCurrentCurrencyAmount(5000);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const float before = c.quantity();
            ASSERT_TRUE(OpenAtPad(session, c.panel));
            UpgradeHolder* row = RowOf(c.panel, c.type);
            ASSERT_NE(row, nullptr);
            for (int i = 0; i < c.levels; ++i) ASSERT_TRUE(row->buttonWithTextNormal->GetButton()->Click());
            upgraded.push_back(c.quantity());
            // Asks only for a change, not for its direction, so a case fits whether its upgrade
            // raises or lowers the value.
            EXPECT_NE(upgraded.back(), before);
            // Leaving the pad between cases makes each one open its panel afresh, including the
            // first two, which share a pad.
            Park();
            RunFor(session, 0.5);
        }
    }
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start());
    RunFor(session, 3.0);
    // Nothing is bought in this session, so a match shows that the levels came from the store. Any
    // failed ASSERT above has already ended the test, so there is one upgraded value per case
    // here.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FLOAT_EQ(cases[i].quantity(), upgraded[i]);
    }
}
