#pragma once
#include <string>
#include <vector>

#include "game/town/buildings/BuildingID.h"
#include "game/town/museum/MuseumBuildingData.h"
#include "game/town/sales/SalesBuildingData.h"
#include "game/town/shredder/ShredderBuildingData.h"
#include "game/town/sifting/SiftingBuildingData.h"
#include "game/town/workers/WorkerBuildingData.h"
#include "game/ui/shop/ShopItemLibrary.h"

// Player base and limit values; each pair feeds Utility::GetUpgradedValue.
struct PlayerData {
    float baseMovementSpeed = 0.0f;
    float maxMovementSpeed = 0.0f;
    int baseStackCapacity = 0;
    int maxStackCapacity = 0;
    float baseDigSpeed = 0.0f;
    float maxDigSpeed = 0.0f;
    int baseDigPower = 0;
    int maxDigPower = 0;
    int maxJunkCapacity = 0;  // cap on the junk the player holds
};

// Worker base and limit values.
struct WorkerData {
    float baseMovementSpeed = 0.0f;
    float maxMovementSpeed = 0.0f;
    int baseStackCapacity = 0;
    int maxStackCapacity = 0;
};

// The level counter at which a building kind is revealed.
struct BuildingIDLevelToRevealEntry {
    BuildingID buildingID = BuildingID::Sale;
    int level = 0;
};

// The money price of one unlock spot, by the spot's id.
struct BuildingUnlockControllerIDUnlockPriceEntry {
    std::string id;
    int price = 0;
};

// The game's authored tuning, whole: what GameDataManager holds before remote values are applied. Kept
// apart from the component so the content loader can read all of it before any manager sees a field.
// Defaults are the built-in ones; everything else comes from content.
struct GameData {
    bool useRemoteConfigs = true;  // apply remote values when the game scene starts
    PlayerData playerData;
    WorkerData workerData;
    SalesBuildingData salesBuildingData;
    SiftingBuildingData siftingBuildingData;
    MuseumBuildingData museumBuildingData;
    WorkerBuildingData workerBuildingData;
    ShredderBuildingData shredderBuildingData;
    std::vector<BuildingUnlockControllerIDUnlockPriceEntry> buildingUnlockControllerIDUnlockPriceEntries;
    std::vector<BuildingIDLevelToRevealEntry> buildingIDLevelToRevealEntries;  // searched in list order
    std::vector<int> moneyPileAmountsByLevel;  // entry i: the rewarded money pile of level counter i + 1
    std::vector<int> moneyAmountsInGame;       // money-item denominations, ascending
    int rateUsLevel = 0;                       // level counter from which the rate-us prompt may show
    ShopItemLibrary skinShopItemLibrary;
    int showSkinSpecialOffersAfterLevel = 0;
    float skinSpecialOfferShowFrequency = 0.0f;  // seconds: base period of skin offers
    int maxSkinOfferShowAmount = 5;
    float skinSpecialOfferShownFrequencyIncreaseRate = 120.0f;  // seconds added to the period per offer
    std::string upgradeGroup;                                   // "A" selects upgrade list A, anything else B
    bool workerActive = false;                                  // the town is spawned with its workers
    bool showLevelChangeApprovalPanel = false;
    bool gateUnlockedWithKey = false;  // key gates (true) or money gates; fixed per save at its first play
};
