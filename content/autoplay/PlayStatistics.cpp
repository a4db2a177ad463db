/*
 * Gathers a run's totals in two ways: handlers connected to the game's events raise counters, and
 * Sample() compares the present state with what it saw last time. Money, the museum pile, unlock
 * spots and dynamite stations are followed by comparison, so a change shows only between two
 * samples. The advertisement and UI managers have their own callback lists, which Sample() joins
 * once it finds an instance and joins again when that instance changes. Snapshot() reads the live
 * game until Freeze() stores a copy, so Freeze() has to run while the game still exists.
 */
#include "content/autoplay/PlayStatistics.h"

#include <algorithm>

#include "content/autoplay/MuseumTargets.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/dynamite/DynamiteMechanism.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingUnlockController.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

// Every connection is bound to this object's address, which is why the class cannot be copied. The
// managers' callback lists are not joined here, since they belong to instances that may not exist
// yet.
PlayStatistics::PlayStatistics()
    : truckConnection(
          EventManager::Get<SalesTruckStartToMove>().Connect(this, &PlayStatistics::OnSalesTruckStartToMove)),
      levelConnection(EventManager::Get<LevelTransitionCompleted>().Connect(
          this, &PlayStatistics::OnLevelTransitionCompleted)),
      treasureConnection(
          EventManager::Get<TreasureSentToMuseum>().Connect(this, &PlayStatistics::OnTreasureSentToMuseum)),
      gateConnection(EventManager::Get<GateUnlocked>().Connect(this, &PlayStatistics::OnGateUnlocked)),
      junkConnection(EventManager::Get<JunkRemoved>().Connect(this, &PlayStatistics::OnJunkRemoved)),
      tutorialConnection(EventManager::Get<TutorialEnded>().Connect(this, &PlayStatistics::OnTutorialEnded)),
      tutorialStartConnection(
          EventManager::Get<TutorialStarted>().Connect(this, &PlayStatistics::OnTutorialStarted)),
      upgradeConnection(
          EventManager::Get<UpgradeApplied>().Connect(this, &PlayStatistics::OnUpgradeApplied)) {}

// Both callbacks capture this, so they must leave the lists before the object goes. A handle
// belongs to the manager it came from, hence the stored references rather than the current
// instances.
PlayStatistics::~PlayStatistics() {
    if (GameAdvertisementManager* manager = ads.Get()) manager->RewardedShowEnded.Remove(adsHandle);
    if (UIManager* ui = sampledUi.Get()) ui->OpenedPanel.Remove(uiHandle);
}

void PlayStatistics::SampleOffersAndBlasts() {
    UIManager* ui = UIManager::Instance.Get();
    // Joins the list once per manager. Without the comparison each sample would add another
    // callback, and one opened panel would be counted many times.
    if (ui && ui != sampledUi.Get()) {
        if (UIManager* previous = sampledUi.Get()) previous->OpenedPanel.Remove(uiHandle);
        sampledUi = ui;
        uiHandle = ui->OpenedPanel.Add([this](Panel::Type type) {
            if (type == Panel::Type::SkinOfferPanel) ++skinOfferCount;
        });
    }
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    // A new level replaces the whole list, and no level empties it. Stations already blown when
    // the level is first sampled are left out, so they are not counted as blasts of this run.
    if (level != sampledLevel.Get()) {
        sampledLevel = level;
        unblastedStations.clear();
        if (level) {
            for (DynamiteMechanism* station : level->gameObject().GetComponentsInChildren<DynamiteMechanism>(true))
                if (!station->IsBlastDone()) unblastedStations.emplace_back(station);
        }
    }
    // Counting and removal go together, so each listed station counts at most once: with three
    // listed and one blown, the count rises by 1 and two remain. A station that was destroyed is
    // dropped without counting.
    std::erase_if(unblastedStations, [this](const Ref<DynamiteMechanism>& station) {
        if (!station) return true;
        if (!station->IsBlastDone()) return false;
        ++blastCount;
        return true;
    });
}

void PlayStatistics::Sample() {
    GameAdvertisementManager* manager = GameAdvertisementManager::Instance.Get();
    // Done before the save is looked up, so advertisement shows are counted even while there is no
    // SaveManager.
    if (manager && manager != ads.Get()) {
        if (GameAdvertisementManager* previous = ads.Get()) previous->RewardedShowEnded.Remove(adsHandle);
        ads = manager;
        adsHandle =
            manager->RewardedShowEnded.Add([this](bool displayed) { OnRewardedShowEnded(displayed); });
    }
    const SaveManager* save = SaveManager::Instance.Get();
    if (!save) return;
    const int money = save->GetCurrentCurrencyAmount();
    // The first sample only sets the starting amount, so money from an old save is not taken as
    // earned. After that 100, 130, 90 gives 30 earned and 40 spent. A gain and a loss between two
    // samples show only as their difference.
    if (lastMoney >= 0 && money > lastMoney) moneyEarnedAmount += money - lastMoney;
    if (lastMoney >= 0 && money < lastMoney) moneySpentAmount += lastMoney - money;
    lastMoney = money;
    SampleMuseumPile();
    SampleUnlockSpots();
    SampleOffersAndBlasts();
}

void PlayStatistics::SampleMuseumPile() {
    // Tickets only ever add to the pile; what leaves it is what the player took.
    const MuseumBuilding* museum = MuseumTargets::Museum();
    // -1 stands for no museum, as opposed to 0 for an empty pile. A pile going from 50 to 20 adds
    // 30, while a museum that disappears (20 to -1) or comes back (-1 to 20) adds nothing.
    const int value = museum ? MuseumTargets::MoneyPileValue() : -1;
    if (lastMuseumPileValue >= 0 && value >= 0 && value < lastMuseumPileValue)
        museumMoneyCollectedAmount += lastMuseumPileValue - value;
    lastMuseumPileValue = value;
}

void PlayStatistics::OnTreasureSentToMuseum(TreasureID treasureID, bool) {
    // The museum's own first piece comes with its reveal; the levels never hold it.
    const TownController* town = TownController::Instance.Get();
    // Takes the museum at index 0 whether it is active or not, unlike MuseumTargets::Museum().
    // With no museum found the treasure is counted.
    const auto* museum =
        town ? dynamic_cast<const MuseumBuilding*>(town->GetBuildingByBuildingID(BuildingID::Museum, 0))
             : nullptr;
    if (museum && treasureID == museum->initialTreasureID) return;
    ++treasuresSentCount;
}

// Works in two passes: spots remembered as locked are first checked for a purchase, then spots
// that show locked now are remembered for later samples. A purchase therefore counts only if an
// earlier sample saw the spot locked.
void PlayStatistics::SampleUnlockSpots() {
    // A spot restored as bought never shows locked, so only purchases made in this run count.
    std::erase_if(lockedSpots, [this](const Ref<GameObject>& spot) {
        // A spot that no longer exists is dropped uncounted, as nothing tells whether it was
        // bought.
        if (!spot) return true;
        const auto* controller = spot->GetComponent<BuildingUnlockController>();
        if (!controller || !controller->IsBuildingUnlocked()) return false;
        ++buildingsUnlockedCount;
        return true;
    });
    TownController* town = TownController::Instance.Get();
    if (!town) return;
    // The search through the town's children runs once per town rather than every frame; only the
    // state of the found spots is read each time.
    if (sampledTown.Get() != town) {
        sampledTown = town;
        townSpots.clear();
        for (BuildingUnlockController* spot :
             town->gameObject().GetComponentsInChildren<BuildingUnlockController>(true))
            townSpots.emplace_back(spot);
    }
    for (const Ref<BuildingUnlockController>& ref : townSpots) {
        BuildingUnlockController* spot = ref.Get();
        if (!spot) continue;
        const GameObject* visuals = spot->visualsHolder.Get();
        // Spots whose visuals are hidden are not yet on offer and wait until they show.
        if (spot->IsBuildingUnlocked() || !visuals || !visuals->activeInHierarchy()) continue;
        const Ref<GameObject> object(spot->gameObject());
        // Keeps each spot in the list once. A second entry would count the same purchase twice.
        if (std::find(lockedSpots.begin(), lockedSpots.end(), object) == lockedSpots.end())
            lockedSpots.push_back(object);
    }
}

void PlayStatistics::Freeze() {
    // Cleared first because Snapshot() returns the frozen copy while there is one. Without this a
    // second Freeze() would only store the old values again.
    frozen.reset();
    frozen = Snapshot();
}

// Each part is filled in by itself, and whatever is absent keeps the default from PlaySnapshot: 0
// for the counts, 1 for the upgrade levels.
PlaySnapshot PlayStatistics::Snapshot() const {
    if (frozen) return *frozen;
    PlaySnapshot snapshot;
    if (const SaveManager* save = SaveManager::Instance.Get()) {
        snapshot.levelCounter = save->state.levelCounter;
        snapshot.levelID = save->state.lastLevelID;
        snapshot.money = save->GetCurrentCurrencyAmount();
        snapshot.tutorialsCompleted = static_cast<int>(save->state.completedTutorials.size());
    }
    if (const CollectableStack* stack = FindPlayerStack()) {
        snapshot.stackCount = stack->ItemCount();
        snapshot.stackCapacity = stack->StackCapacity();
    }
    if (const TownController* town = TownController::Instance.Get()) {
        // The cast gives null both for no building and for one of another type, so either case
        // leaves the workers at 0.
        if (const auto* workers =
                dynamic_cast<const WorkerBuilding*>(town->GetBuildingByBuildingID(BuildingID::Worker, 0)))
            snapshot.workers = workers->HiredWorkerCount();
    }
    SaveManager* save = SaveManager::Instance.Get();
    const GameObject* player = FindPlayer();
    const UpgradeTarget* target = player ? player->GetComponent<UpgradeTarget>() : nullptr;
    if (save && target) {
        // The order must match the one documented at playerUpgradeLevels, since the index links
        // the two. The loop runs to the size of that array, so the lists have to grow together.
        const UpgradeType types[] = {UpgradeType::PlayerMovementSpeed, UpgradeType::PlayerDigSpeed,
                                     UpgradeType::PlayerDigPower, UpgradeType::PlayerStackCapacity};
        for (std::size_t i = 0; i < snapshot.playerUpgradeLevels.size(); ++i)
            snapshot.playerUpgradeLevels[i] = save->GetUpgradeLevelByUpgradeType(types[i], *target);
    }
    return snapshot;
}

// Null when the game manager or its character is missing. FindPlayerStack() and Snapshot() build
// on this and pass the null on.
GameObject* PlayStatistics::FindPlayer() {
    const GameManager* game = GameManager::Instance.Get();
    PlayerCharacter* player = game ? game->PlayerCharacter() : nullptr;
    return player ? &player->gameObject() : nullptr;
}

CollectableStack* PlayStatistics::FindPlayerStack() {
    GameObject* player = FindPlayer();
    return player ? player->GetComponentInChildren<CollectableStack>() : nullptr;
}

void PlayStatistics::OnSalesTruckStartToMove() {
    ++truckSalesCount;
    // Negative means not happened yet, so only the first departure sets the time, even one at
    // second 0.
    if (firstSaleAt < 0.0) firstSaleAt = Time::time();
    // A truck leaves the moment its load is full: count the ingots of the full loads.
    const TownController* town = TownController::Instance.Get();
    if (!town) return;
    for (const Building* building : town->GetBuildingsByBuildingID(BuildingID::Sale)) {
        for (const CollectableStack* stack :
             building->gameObject().GetComponentsInChildren<CollectableStack>(true)) {
            // A stack that still has room is not the leaving load and adds nothing. A full stack
            // of 20 with 15 ingots adds 15, since other item types are left out.
            if (!stack->HasCapacity())
                ingotsSoldCount += stack->GetItemAmountByType(CollectableItemType::Ingot);
        }
    }
}

void PlayStatistics::OnLevelTransitionCompleted() {
    ++levelChangeCount;
    // Kept from the first change on, by the same negative marker as firstSaleAt.
    if (firstLevelChangeAt < 0.0) firstLevelChangeAt = Time::time();
}

void PlayStatistics::OnTutorialEnded(Tutorial*) {
    ++tutorialEndCount;
}

void PlayStatistics::OnTutorialStarted(Tutorial* tutorial) {
    // The event can come without a step, and such a call is not a showing.
    if (tutorial) ++tutorialStepShownCount;
}

void PlayStatistics::OnRewardedShowEnded(bool displayed) {
    // The condition chooses which of the two counters is raised, so every ended show lands in
    // exactly one.
    ++(displayed ? rewardedShownCount : rewardedFailedCount);
}
