#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/LevelIDSaveDataEntry.h"
#include "game/flow/LevelOrderIndex.h"
#include "game/framework/save/ObjectSaveData.h"
#include "game/framework/upgrades/UpgradeType.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/gameplay/powerups/PowerUpSaveData.h"
#include "game/services/analytics/FirstTimeEventID.h"
#include "game/town/buildings/BuildingID.h"
#include "game/town/buildings/BuildingSaveData.h"
#include "game/town/workers/WorkerIDStackDataEntry.h"
#include "game/ui/shop/ItemCategoryItemIDEntry.h"
#include "game/ui/tutorials/TutorialID.h"

// The saved level of one upgrade target. An entry without targetID predates per-target levels and goes to
// the first day-zero target of its type that asks for it.
struct UpgradeTargetIDUpgradeInfoEntry {
    std::optional<std::string> targetID;
    int upgradeLevel = 1;

    UpgradeTargetIDUpgradeInfoEntry() = default;
    UpgradeTargetIDUpgradeInfoEntry(std::optional<std::string> target, int level)
        : targetID(std::move(target)), upgradeLevel(level) {}

    bool operator==(const UpgradeTargetIDUpgradeInfoEntry&) const = default;
};

// The levels of one upgrade type, per target; at most one entry per type.
struct UpgradeTypeUpgradeDataEntry {
    UpgradeType upgradeType{};
    std::vector<UpgradeTargetIDUpgradeInfoEntry> upgradeInfos;

    UpgradeTypeUpgradeDataEntry() = default;
    UpgradeTypeUpgradeDataEntry(UpgradeType type, std::vector<UpgradeTargetIDUpgradeInfoEntry> infos)
        : upgradeType(type), upgradeInfos(std::move(infos)) {}

    bool operator==(const UpgradeTypeUpgradeDataEntry&) const = default;
};

// The older form, one level per type; only read by the conversion at load.
struct UpgradeTypeUpgradeLevelEntry {
    UpgradeType upgradeType{};
    int upgradeLevel = 0;

    bool operator==(const UpgradeTypeUpgradeLevelEntry&) const = default;
};

// The whole persistent state of the game, written whole. Field order is the order of the stored text.
// Absent values are the std::optional fields left empty; lists marked "created empty" always exist.
// Copies share the building records (shared_ptr); SaveManager owns the one live record.
struct SaveState {
    bool isFirstPlay = false;  // no level has been opened yet
    int lastLevelID = 0;
    int previousLevelID = 0;
    int lastRandomLevelID = 0;                  // negative while the configured order has not run out
    int levelCounter = 0;                       // number of the current level, from 1
    std::vector<int> newOrOrderChangedLevels;   // levels to play next because they were added or moved
    std::vector<LevelOrderIndex> levelOrder;    // the configured order as it stood when last compared
    std::vector<int> completedLevels;           // each once
    std::optional<std::string> levelOrderText;  // nothing reads or writes it during play
    int currentCurrencyAmount = 0;              // the player's money
    int currentJunkAmount = 0;                  // stays 0: the junk count is playerCollectedJunkIds' length
    std::vector<CollectableItemData> playerStackData;  // bottom first
    std::vector<WorkerIDStackDataEntry> workerIDStackDataEntries;
    std::vector<JunkID> playerCollectedJunkIds;  // one per junk item held, in collection order
    int currentGateKeyAmount = 0;
    int tutorialGateKeyAmount = 0;
    LevelIDSaveDataEntry levelObjectsSaveData;  // the one current level
    std::vector<ObjectSaveData> townObjectsSaveData;
    std::vector<std::shared_ptr<BuildingSaveData>> buildingSaveDatas;  // one per building instance
    std::vector<UpgradeTypeUpgradeDataEntry> upgradeTypeUpgradeDataEntries;
    std::vector<UpgradeTypeUpgradeLevelEntry> upgradeTypeUpgradeLevelEntries;  // emptied by the load
    std::vector<TreasureID> collectedTreasures;                                // in sending order
    std::vector<TreasureID> skippedTreasures;                                  // each once
    std::vector<TutorialID> completedTutorials;                                // each once
    std::vector<BuildingID> revealedBuildings;                                 // each once
    float timeSinceFirstPlay = 0.0f;  // seconds of all earlier runs up to the last save
    std::vector<FirstTimeEventID> sentFirstTimeEventIDs;
    bool isHapticOn = false;
    bool isRateUsShown = false;
    std::vector<PowerUpSaveData> powerUpSaveData;  // running power-ups
    std::vector<PowerUpID> activatedPowerUpIds;    // each once
    std::optional<std::vector<std::string>> unlockedShopItemIds;
    std::optional<std::vector<ItemCategoryItemIDEntry>> lastSelectedItems;  // per shop category
    int skinSpecialOfferShownAmount = 0;
    bool gateUnlockedWithKey = false;  // this save plays the key-gate level variants; fixed on the first run

    // The first-run values on top of a constructed record.
    void LoadPreCreatedSaveState();
};
