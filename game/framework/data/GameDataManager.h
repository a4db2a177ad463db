#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/data/GameData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Holds the game's tuning for the run. The authored fields (GameData) are set when the manager is made;
// when the game scene starts, three values may be replaced by remote configuration, in this order:
//   1. the cloud service's "money_pile_amounts" (only when its configuration is not the built-in default);
//   2. the game-analytics service's "upgradegroup" (when its values are ready);
//   3. the app-analytics service's "rw_activation_percentage", handed to GameUpgradesManager (after a
//      successful fetch; absent means 0);
//   4. the gate mode: on the first play of a save the app-analytics "gate_unlocked_with_key" (after a
//      successful fetch, else the authored value) is stored in the save; every later play takes the
//      stored mode, so a save keeps one gate mode for its whole life.
// Then IsRemoteConfigsFetched turns true, which the town waits for. With useRemoteConfigs off, nothing
// remote and no stored mode is applied, and the flag is still set. Remote values are applied once per
// run; later fetches change nothing.
//
// A singleton that survives scene loads: a second manager destroys its whole object. Needs
// SaveManager::Instance when it starts (the gate mode); without it the authored gate mode stands (logged).
class GameDataManager final : public Behaviour, public GameData {
public:
    static Ref<GameDataManager> Instance;  // set in Awake, cleared when that manager is destroyed

    GameDataManager() = default;
    explicit GameDataManager(GameData authored) : GameData(std::move(authored)) {}

    // Read-only properties of the fields, named after them. Type names are qualified because each
    // property hides the record type of the same name inside the class.
    bool UseRemoteConfigs() const { return useRemoteConfigs; }
    const ::PlayerData& PlayerData() const { return playerData; }
    const ::WorkerData& WorkerData() const { return workerData; }
    const ::SalesBuildingData& SalesBuildingData() const { return salesBuildingData; }
    const ::SiftingBuildingData& SiftingBuildingData() const { return siftingBuildingData; }
    const ::MuseumBuildingData& MuseumBuildingData() const { return museumBuildingData; }
    const ::WorkerBuildingData& WorkerBuildingData() const { return workerBuildingData; }
    const ::ShredderBuildingData& ShredderBuildingData() const { return shredderBuildingData; }
    const std::vector<BuildingUnlockControllerIDUnlockPriceEntry>&
    BuildingUnlockControllerIDUnlockPriceEntries() const {
        return buildingUnlockControllerIDUnlockPriceEntries;
    }
    const std::vector<BuildingIDLevelToRevealEntry>& BuildingIDLevelToRevealEntries() const {
        return buildingIDLevelToRevealEntries;
    }
    const std::vector<int>& MoneyPileAmountsByLevel() const { return moneyPileAmountsByLevel; }
    const std::vector<int>& MoneyAmountsInGame() const { return moneyAmountsInGame; }
    int RateUsLevel() const { return rateUsLevel; }
    const ShopItemLibrary& SkinShopItemLibrary() const { return skinShopItemLibrary; }
    int ShowSkinSpecialOffersAfterLevel() const { return showSkinSpecialOffersAfterLevel; }
    float SkinSpecialOfferShowFrequency() const { return skinSpecialOfferShowFrequency; }
    int MaxSkinOfferShowAmount() const { return maxSkinOfferShowAmount; }
    float SkinSpecialOfferShownFrequencyIncreaseRate() const {
        return skinSpecialOfferShownFrequencyIncreaseRate;
    }
    const std::string& UpgradeGroup() const { return upgradeGroup; }
    bool IsWorkerActive() const { return workerActive; }
    bool ShowLevelChangeApprovalPanel() const { return showLevelChangeApprovalPanel; }
    bool GateUnlockedWithKey() const { return gateUnlockedWithKey; }
    bool IsRemoteConfigsFetched() const { return remoteConfigsFetched; }

    // Replaces moneyPileAmountsByLevel with the amounts of a comma-separated text ("100,,250" gives
    // [100, 250]: empty parts are dropped). An empty text changes nothing. A text with a part that is
    // not a whole non-negative decimal number, or with no part at all (","), is logged and the list is
    // left as it was. Blanks around a part are allowed.
    void ParseMoneyPileAmounts(std::string_view text);

    // Developer operations; play never calls them. Each writes one new numbered text file into folder
    // (MoneyPileAmounts1.txt, then MoneyPileAmounts2.txt, ...) and returns its path, empty on failure
    // (logged).
    std::filesystem::path ExportMoneyPileAmountsAsText(const std::filesystem::path& folder) const;
    static std::filesystem::path CreateJsonTextFile(const std::filesystem::path& folder,
                                                    const std::string& fileName, const std::string& json);

protected:
    void Awake() override;
    void Start() override;  // applies the remote values (see the class comment)
    void OnDestroy() override;

private:
    void ApplyCloudRemoteConfigs();
    void ApplyGameAnalyticsRemoteConfigs();
    void ApplyAppAnalyticsRemoteConfigs();
    void ApplyGateMode();

    bool remoteConfigsFetched = false;
};
