#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/framework/events/ScopedConnection.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"

class DigForTreasureLevel;
class DynamiteMechanism;
class GameAdvertisementManager;
class UIManager;
class Tutorial;
class Upgrade;

class BuildingUnlockController;
class GameObject;
class TownController;

// What one moment of play looks like from outside: the saved progress and the player's stack.
struct PlaySnapshot {
    int levelCounter = 0;
    int levelID = 0;
    int money = 0;
    int stackCount = 0;
    int stackCapacity = 0;
    int tutorialsCompleted = 0;  // tutorial identifiers the save lists as completed
    int workers = 0;  // hired at the worker building (0 without one)
    // The player's upgrade levels: movement speed, dig speed, dig power, stack capacity.
    std::array<int, 4> playerUpgradeLevels{1, 1, 1, 1};
};

// Counts what a run achieved, for the play host's lines and the autoplay checks: truck departures, the
// ingots they carried, the money that came in (spending is not subtracted), the level changes, the gates
// opened, the buildings bought at unlock spots, the junk fed to the shredder, the rewarded advertisements
// shown and failed, and the tutorials ended. It listens to the game's events and samples the money and
// the unlock spots once per frame (Sample). Also the upgrades bought and the money spent (on anything).
class PlayStatistics {
public:
    PlayStatistics();

    PlayStatistics(const PlayStatistics&) = delete;
    PlayStatistics& operator=(const PlayStatistics&) = delete;
    ~PlayStatistics();

    // Once per frame, after the step: picks up money changes (and the scene's advertisement manager).
    void Sample();
    // The live game's values; after Freeze, the values it had then.
    PlaySnapshot Snapshot() const;
    // Keeps the current values for Snapshot, for when the game is gone.
    void Freeze();

    int truckSales() const { return truckSalesCount; }
    int ingotsSold() const { return ingotsSoldCount; }
    int moneyEarned() const { return moneyEarnedAmount; }
    int levelChanges() const { return levelChangeCount; }
    // Treasures the player sent to the museum (its own first one is given, not sent) and the money taken
    // off the museum's pile.
    int treasuresSent() const { return treasuresSentCount; }
    int museumMoneyCollected() const { return museumMoneyCollectedAmount; }
    int gatesOpened() const { return gatesOpenedCount; }
    // Unlock spots paid in this run (a building restored from the save is not counted).
    int buildingsUnlocked() const { return buildingsUnlockedCount; }
    int junkFedToShredder() const { return junkFedCount; }  // junk the shredder took from the player
    int rewardedAdsShown() const { return rewardedShownCount; }
    int rewardedAdsFailed() const { return rewardedFailedCount; }
    // TutorialEnded raised: tutorial steps and the town's building tutorials.
    int tutorialsEnded() const { return tutorialEndCount; }
    // Showings of tutorial steps (TutorialStarted with a step; a step may show more than once).
    int tutorialStepsShown() const { return tutorialStepShownCount; }
    int skinOffersShown() const { return skinOfferCount; }  // the skin offer panel put on top
    int dynamiteBlasts() const { return blastCount; }       // stations of the current levels that blew

    // UpgradeApplied raised, and every fall of the money (upgrades, gates, unlock spots, hires).
    int upgradesBought() const { return upgradesBoughtCount; }
    int moneySpent() const { return moneySpentAmount; }
    // Game seconds from the session start to the first truck departure and the first level change; -1
    // until they happen.
    double firstSaleSeconds() const { return firstSaleAt; }
    double firstLevelChangeSeconds() const { return firstLevelChangeAt; }

    // The player's character and its stack in the running game scene, or nullptr.
    static GameObject* FindPlayer();
    static CollectableStack* FindPlayerStack();

private:
    void OnSalesTruckStartToMove();
    void OnLevelTransitionCompleted();
    void OnTreasureSentToMuseum(TreasureID treasureID, bool isPlayerSentFirstTreasure);
    void SampleMuseumPile();
    void OnGateUnlocked() { ++gatesOpenedCount; }
    void OnJunkRemoved() { ++junkFedCount; }
    void SampleUnlockSpots();
    void OnTutorialEnded(Tutorial* tutorial);
    void OnTutorialStarted(Tutorial* tutorial);
    void OnRewardedShowEnded(bool displayed);
    void SampleOffersAndBlasts();
    void OnUpgradeApplied(const Upgrade&) { ++upgradesBoughtCount; }

    int truckSalesCount = 0;
    int ingotsSoldCount = 0;
    int moneyEarnedAmount = 0;
    int levelChangeCount = 0;
    int treasuresSentCount = 0;
    int museumMoneyCollectedAmount = 0;
    int lastMuseumPileValue = -1;
    int gatesOpenedCount = 0;
    int buildingsUnlockedCount = 0;
    int junkFedCount = 0;
    std::vector<Ref<GameObject>> lockedSpots;  // shown and still locked when last sampled
    Ref<TownController> sampledTown;
    std::vector<Ref<BuildingUnlockController>> townSpots;  // the sampled town's, found once
    int rewardedShownCount = 0;
    int rewardedFailedCount = 0;
    int tutorialEndCount = 0;
    int tutorialStepShownCount = 0;
    int upgradesBoughtCount = 0;
    int moneySpentAmount = 0;
    int lastMoney = -1;
    double firstSaleAt = -1.0;
    double firstLevelChangeAt = -1.0;
    std::optional<PlaySnapshot> frozen;
    ScopedConnection truckConnection;
    ScopedConnection levelConnection;
    ScopedConnection treasureConnection;
    ScopedConnection gateConnection;
    ScopedConnection junkConnection;
    ScopedConnection tutorialConnection;
    ScopedConnection tutorialStartConnection;
    ScopedConnection upgradeConnection;
    Ref<GameAdvertisementManager> ads;  // the manager whose shows are counted
    CallbackList<bool>::Handle adsHandle = 0;
    int skinOfferCount = 0;
    int blastCount = 0;
    Ref<UIManager> sampledUi;  // whose opened panels are counted
    CallbackList<Panel::Type>::Handle uiHandle = 0;
    Ref<DigForTreasureLevel> sampledLevel;
    std::vector<Ref<DynamiteMechanism>> unblastedStations;  // of the sampled level
};
