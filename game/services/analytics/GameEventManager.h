#pragma once
#include <functional>
#include <string>

#include "game/framework/upgrades/UpgradeType.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/services/analytics/FirstTimeEventID.h"
#include "game/town/buildings/BuildingID.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/shop/ShopItemPriceType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Turns what happens in play into analytics events: one operation per game event, each building its keys
// and parameters and sending them through QuarnSdk. Operations that take a level get the saved level
// counter from their caller; the others read it from SaveManager (0 without one). Milestones
// (SendFirstTimeEvent) are sent once per save. Main thread only.
class GameEventManager final : public Behaviour {
public:
    // Set in Awake; a second manager destroys its whole object. The manager survives scene loads.
    static Ref<GameEventManager> Instance;

    // The play time of this run not yet added to the saved play time (GameManager::TimeSinceStartup);
    // the game's manager installs it. Unset, the milestones report the saved play time alone.
    static inline std::function<float()> timeSinceStartup;

    bool showLogs = false;  // scene setting: also write the developer log lines

    void LevelStarted(int level);
    void LevelCompleted(int level, float duration);
    void SentCollectedDirtAmountInLevel(int level, int dirtAmount);
    void SentCollectedMoneyAmountInLevel(int level, int moneyAmount);
    void SendLevelCompletionStats(int level, int dirtAmount, int moneyAmount);
    // Nothing when the milestone was sent before on this save; else it is recorded first, then sent.
    void SendFirstTimeEvent(FirstTimeEventID eventID);
    void UpgradeApplied(UpgradeType upgradeType, const std::string& targetID, bool withRewarded,
                        bool isMaxLevelReached);
    void EnteredCashDeskArea(int level);
    void GroundEmptied(int level, const std::string& digArea);
    void GroundFilled(int level, bool withRewarded);
    void TreasureFound(int level, TreasureID id);
    void TreasureSentToMuseum(int level, TreasureID id);
    void TreasureSentToMuseum(int level, TreasureID id, bool withRewarded);
    void TreasureSentToMuseumWithRewarded(TreasureID id);
    void MuseumCashierUnlocked(int level, bool withRewarded);
    void WorkerUnlocked(int level, bool withRewarded);
    void RewardedMoneyPileCollected(int level);
    void BuildingUnlocked(BuildingID buildingID, int buildingSubID, bool withRewarded);
    // An empty offeredItem is left out of the keys and sent as "Not Set" in the parameters.
    void SendSpecialOfferOffered(SpecialOfferType offerType, const std::string& offeredItem = {});
    void SendSpecialOfferAccepted(SpecialOfferType offerType, bool withRewarded,
                                  const std::string& offeredItem = {});
    void SendSpecialOfferDeclined(SpecialOfferType offerType, const std::string& offeredItem = {});
    void ShopItemUnlocked(const std::string& itemID, ShopItemPriceType priceType);
    void RewardedAdShown();
    void RateUsShown();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DevLog(const std::string& line) const;
};
