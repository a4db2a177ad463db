/*
 * Turns gameplay moments into analytics calls on the QuarnSdk facade. Many are sent in two shapes:
 * a colon-joined key, with or without a number, and a named event with a parameter list. The
 * helpers at the top build the text for both, so the same enum value reads the same in each. Some
 * methods are given the level, while the upgrade, building and special offer methods read it from
 * the save. First-time events also write to the save, which is what keeps them from repeating.
 */
#include "game/services/analytics/GameEventManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "game/framework/save/SaveManager.h"
#include "game/sdk/legacy/QuarnSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<GameEventManager> GameEventManager::Instance;

namespace {

// Passed as the number of events that have none, since 0 would look like a measured value. NaN is
// unequal even to itself, so a comparison with == cannot detect it.
constexpr float noValue = std::numeric_limits<float>::quiet_NaN();
constexpr const char* notSet = "Not Set";

std::string Text(int value) {
    return std::to_string(value);
}

// A stream prints six significant digits by default: 83.5 becomes "83.5", where std::to_string
// would give "83.500000", and 1234567 becomes "1.23457e+06". Only log lines use this overload; the
// events carry the float itself.
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Enum values enter keys and parameters as names, so renaming a member's text also renames the
// keys built from it.
template <NamedEnum E>
std::string Text(E value) {
    return ToString(value);
}

int SavedLevelCounter() {
    // Without a SaveManager the level is 0, and the events that use it are still sent.
    return SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
}

// Used for the parameter lists, where the item field is present even when there is no item. The
// key form drops the segment instead.
std::string Item(const std::string& offeredItem) {
    return offeredItem.empty() ? std::string(notSet) : offeredItem;
}

// "{0}:{1}" for an offer without an item, "{0}:{1}:{2}" with one; the level always comes last.
std::string OfferKeyTail(SpecialOfferType offerType, const std::string& offeredItem, int level) {
    // For an item "Hat" at level 4 the tail is the offer type followed by ":Hat:4"; without an
    // item it is the type followed by ":4". Dropping the segment avoids an empty one between two
    // colons.
    if (offeredItem.empty()) return Text(offerType) + ":" + Text(level);
    return Text(offerType) + ":" + offeredItem + ":" + Text(level);
}

// Two fixed decimals, read back: the play time as the milestone events carry it.
float TwoDecimals(float seconds) {
    // The longest finite float needs 39 digits, a sign, the point and two decimals, so 64
    // characters are enough. For example, 120.126 is printed as "120.13" and read back as the
    // float nearest to 120.13.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return std::strtof(text, nullptr);
}

}  // namespace

void GameEventManager::Awake() {
    // The return keeps a second instance from taking over Instance while its object is being
    // destroyed.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().transform().parent()) DontDestroyOnLoad(gameObject());
}

void GameEventManager::OnDestroy() {
    // Only the registered instance clears the reference, so the end of a duplicate leaves it in
    // place.
    if (Instance.Get() == this) Instance.Reset();
}

void GameEventManager::DevLog(const std::string& line) const {
    // The flag silences only the log; events are sent whatever its value.
    if (showLogs) Log::Info(line);
}

void GameEventManager::LevelStarted(int level) {
    QuarnSdk::ANALYTICS_LevelStart(level);
    QuarnSdk::ANALYTICS_CustomEvent("LevelProgression:LevelStarted:" + Text(level), noValue, false);
    DevLog("Level Started Event => " + Text(level));
}

// Completing level 4 in 83.5 seconds sends "LevelProgression:LevelCompleted:4" without a number,
// "Level4_Duration" with 83.5, and "LevelCompletionDuration" with both values as parameters,
// besides the facade's own level-complete call.
void GameEventManager::LevelCompleted(int level, float duration) {
    QuarnSdk::ANALYTICS_LevelComplete(level);
    QuarnSdk::ANALYTICS_CustomEvent("LevelProgression:LevelCompleted:" + Text(level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("Level" + Text(level) + "_Duration", duration, false);
    QuarnSdk::ANALYTICS_CustomEvent("LevelCompletionDuration", {{"level", level}, {"duration", duration}});
    DevLog("Level Completed Event => " + Text(level) + " Level Duration => " + Text(duration));
}

void GameEventManager::SentCollectedDirtAmountInLevel(int level, int dirtAmount) {
    // The key form takes a float, which holds every whole number exactly only up to 16777216;
    // larger amounts may be rounded. SendLevelCompletionStats passes the amounts as int.
    QuarnSdk::ANALYTICS_CustomEvent("CollectedDirtAmountInLevel:" + Text(level),
                                    static_cast<float>(dirtAmount), false);
    DevLog("Collected Dirt Amount In Level =>" + Text(dirtAmount));
}

void GameEventManager::SentCollectedMoneyAmountInLevel(int level, int moneyAmount) {
    QuarnSdk::ANALYTICS_CustomEvent("CollectedMoneyAmountInLevel:" + Text(level),
                                    static_cast<float>(moneyAmount), false);
    DevLog("Collected Money Amount In Level =>" + Text(moneyAmount));
}

// Puts both totals of a level into one parameter event. It does not send the two keyed events
// above, which have their own methods.
void GameEventManager::SendLevelCompletionStats(int level, int dirtAmount, int moneyAmount) {
    QuarnSdk::ANALYTICS_CustomEvent(
        "LevelCompletionStats",
        {{"level", level}, {"collectedDirtAmt", dirtAmount}, {"collectedMoneyAmt", moneyAmount}});
}

void GameEventManager::SendFirstTimeEvent(FirstTimeEventID eventID) {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        // Without the saved list the milestone could not be kept to once per save.
        Log::Warning("GameEventManager: no SaveManager, first time event " + Text(eventID) + " not sent");
        return;
    }
    if (save->IsFirstTimeEventSent(eventID)) return;
    // Recorded before anything is sent, so a further call for the same milestone returns at the
    // check above.
    save->AddFirstTimeEventSentID(eventID);
    // timeSinceStartup is a replaceable callable and may be empty; this run then counts as 0 and
    // only the saved time is reported. With 100 seconds saved and 20.126 in this run, the events
    // carry 120.13.
    const float runTime = timeSinceStartup ? timeSinceStartup() : 0.0f;
    const float playTime = TwoDecimals(save->state.timeSinceFirstPlay + runTime);
    QuarnSdk::ANALYTICS_CustomEvent("FirstTime:" + Text(eventID), playTime, false);
    QuarnSdk::ANALYTICS_CustomEvent("FirstTimeEvent", {{"eventID", Text(eventID)}, {"duration", playTime}});
    DevLog("First Time Event " + Text(eventID) + ", (Duration)=> " + Text(playTime));
}

void GameEventManager::UpgradeApplied(UpgradeType upgradeType, const std::string& targetID, bool withRewarded,
                                      bool isMaxLevelReached) {
    const int level = SavedLevelCounter();
    const std::string tail = Text(upgradeType) + ":" + targetID + ":" + Text(level);
    // The rewarded key comes in addition to the plain one below, so "UpgradeApplied:" covers all
    // upgrades and the rewarded ones are a subset. A rewarded upgrade that reaches the maximum
    // makes four calls in total.
    if (withRewarded) QuarnSdk::ANALYTICS_CustomEvent("UpgradeAppliedWithRewarded:" + tail, noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("UpgradeApplied:" + tail, noValue, false);
    if (isMaxLevelReached) QuarnSdk::ANALYTICS_CustomEvent("UpgradeReachedMaxLevel:" + tail, noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("UpgradeApplied", {{"upgradeType", Text(upgradeType)},
                                                       {"upgradeTarget", targetID},
                                                       {"withRewarded", withRewarded},
                                                       {"level", level},
                                                       {"isMaxLevelReached", isMaxLevelReached}});
}

void GameEventManager::EnteredCashDeskArea(int level) {
    // Here the level travels as the event's number and not as a segment of the key.
    QuarnSdk::ANALYTICS_CustomEvent("PlayerEnteredCashDeskArea", static_cast<float>(level), true);
    DevLog("Player Entered Cash Desk Area");
}

void GameEventManager::GroundEmptied(int level, const std::string& digArea) {
    QuarnSdk::ANALYTICS_CustomEvent("GroundEmptied:" + Text(level) + ":" + digArea, noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("Ground_Emptied", {{"level", level}, {"digArea", digArea}});
    DevLog("Ground Emptied (level, digArea) =>" + Text(level) + " " + digArea);
}

void GameEventManager::GroundFilled(int level, bool withRewarded) {
    // The two keys are alternatives, so the total number of fills is the sum of both. The
    // parentheses are needed because + binds tighter than ?:, and without them the level would be
    // appended to the plain key only.
    QuarnSdk::ANALYTICS_CustomEvent((withRewarded ? "GroundFillWithRW:" : "GroundFill:") + Text(level),
                                    noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("GroundFilled", {{"level", level}, {"withRewarded", withRewarded}});
    DevLog("Ground Filled In Level =>" + Text(level));
}

// Both events carry the level; the id goes only to the log line.
void GameEventManager::TreasureFound(int level, TreasureID id) {
    QuarnSdk::ANALYTICS_CustomEvent("TreasureFound:" + Text(level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("TreasureFound", {{"level", level}});
    DevLog("Treasure Found (level, id) =>" + Text(level) + " " + Text(id));
}

// Sends only the key form, by treasure, with the level just logged. The overload with withRewarded
// sends only the parameter form, and neither calls the other, so a caller that wants both shapes
// makes both calls.
void GameEventManager::TreasureSentToMuseum(int level, TreasureID id) {
    QuarnSdk::ANALYTICS_CustomEvent("TreasureSentToMuseum:" + Text(id), noValue, false);
    DevLog("Treasure Sent To Museum (level, id) =>" + Text(level) + " " + Text(id));
}

void GameEventManager::TreasureSentToMuseum(int level, TreasureID id, bool withRewarded) {
    QuarnSdk::ANALYTICS_CustomEvent(
        "TreasureSentToMuseum", {{"level", level}, {"treasureID", Text(id)}, {"withRewarded", withRewarded}});
}

// Sends a separate rewarded key and nothing else; the plain key comes from the two-argument
// TreasureSentToMuseum.
void GameEventManager::TreasureSentToMuseumWithRewarded(TreasureID id) {
    QuarnSdk::ANALYTICS_CustomEvent("TreasureSentToMuseumRewarded:" + Text(id), noValue, false);
    DevLog("Treasure Sent To Museum With Rewarded (id) =>" + Text(id));
}

void GameEventManager::MuseumCashierUnlocked(int level, bool withRewarded) {
    // One key or the other is sent, never both, while the parameter event below goes out in either
    // case with the flag inside.
    QuarnSdk::ANALYTICS_CustomEvent(
        (withRewarded ? "MuseumCashierUnlockedWithRW:" : "MuseumCashierUnlocked:") + Text(level), noValue,
        false);
    QuarnSdk::ANALYTICS_CustomEvent("MuseumCashierUnlocked",
                                    {{"level", level}, {"withRewarded", withRewarded}});
    DevLog("Museum Cashier Unlocked (level, isRW) =>" + Text(level) + " " +
           (withRewarded ? "True" : "False"));
}

void GameEventManager::WorkerUnlocked(int level, bool withRewarded) {
    // Chooses between two keys as MuseumCashierUnlocked does, so the plain key leaves out rewarded
    // unlocks.
    QuarnSdk::ANALYTICS_CustomEvent(
        (withRewarded ? "WorkerUnlockedWithRW:" : "WorkerUnlocked:") + Text(level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("WorkerUnlocked", {{"level", level}, {"withRewarded", withRewarded}});
    DevLog("Worker Unlocked (level, isRW) =>" + Text(level) + " " + (withRewarded ? "True" : "False"));
}

void GameEventManager::RewardedMoneyPileCollected(int level) {
    QuarnSdk::ANALYTICS_CustomEvent("RewardedMoneyPileCollected:" + Text(level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("RewardedMoneyPileCollected", {{"level", level}});
    DevLog("Rewarded Money Pile Collected => " + Text(level));
}

void GameEventManager::BuildingUnlocked(BuildingID buildingID, int buildingSubID, bool withRewarded) {
    const int level = SavedLevelCounter();
    const std::string building = Text(buildingID) + ":" + Text(buildingSubID);
    // The rewarded key is an extra and has no level, while the plain key is sent for every unlock
    // and ends with it. For sub ID 2 at level 5 the tails after the building name are ":2" and
    // ":2:5".
    if (withRewarded)
        QuarnSdk::ANALYTICS_CustomEvent("BuildingUnlockedWithRewarded:" + building, noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("BuildingUnlocked:" + building + ":" + Text(level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("BuildingUnlocked", {{"level", level},
                                                         {"buildingID", Text(buildingID)},
                                                         {"buildingSubID", buildingSubID},
                                                         {"withRewarded", withRewarded}});
}

// An offer without an item has a shorter key, but its parameter event still has an offeredItem
// field, filled with "Not Set".
void GameEventManager::SendSpecialOfferOffered(SpecialOfferType offerType, const std::string& offeredItem) {
    const int level = SavedLevelCounter();
    QuarnSdk::ANALYTICS_CustomEvent("SpecialOffer:Offered:" + OfferKeyTail(offerType, offeredItem, level),
                                    noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent(
        "SpecialOfferOffered",
        {{"level", level}, {"offerType", Text(offerType)}, {"offeredItem", Item(offeredItem)}});
}

void GameEventManager::SendSpecialOfferAccepted(SpecialOfferType offerType, bool withRewarded,
                                                const std::string& offeredItem) {
    const int level = SavedLevelCounter();
    // Only one head is used per acceptance, so all acceptances are the sum of the two keys; the
    // parameter event covers both through its flag.
    const std::string head = withRewarded ? "SpecialOffer:AcceptedWithRewarded:" : "SpecialOffer:Accepted:";
    QuarnSdk::ANALYTICS_CustomEvent(head + OfferKeyTail(offerType, offeredItem, level), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("SpecialOfferAccepted", {{"level", level},
                                                             {"offerType", Text(offerType)},
                                                             {"withRewarded", withRewarded},
                                                             {"offeredItem", Item(offeredItem)}});
}

void GameEventManager::SendSpecialOfferDeclined(SpecialOfferType offerType, const std::string& offeredItem) {
    const int level = SavedLevelCounter();
    QuarnSdk::ANALYTICS_CustomEvent("SpecialOffer:Declined:" + OfferKeyTail(offerType, offeredItem, level),
                                    noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent(
        "SpecialOfferDeclined",
        {{"level", level}, {"offerType", Text(offerType)}, {"offeredItem", Item(offeredItem)}});
}

// Keyed by item and price type only; neither shape carries a level.
void GameEventManager::ShopItemUnlocked(const std::string& itemID, ShopItemPriceType priceType) {
    QuarnSdk::ANALYTICS_CustomEvent("ShopItemUnlocked:" + itemID + ":" + Text(priceType), noValue, false);
    QuarnSdk::ANALYTICS_CustomEvent("ShopItemUnlocked", {{"itemID", itemID}, {"priceType", Text(priceType)}});
}

// GameAdvertisementManager calls this on both outcomes of a show, so the event counts shows that
// ended, including failed ones.
void GameEventManager::RewardedAdShown() {
    QuarnSdk::ANALYTICS_CustomEvent("RewardedAdShown", noValue, true);
    DevLog("Rewarded Ad Shown");
}

void GameEventManager::RateUsShown() {
    // A bare key with neither level nor number, so it can only be counted.
    QuarnSdk::ANALYTICS_CustomEvent("RateUsShown", noValue, true);
    DevLog("Rate Us Shown");
}
