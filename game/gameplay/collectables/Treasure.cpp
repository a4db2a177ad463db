/*
 * Takes a treasure from buried to sent. The reveal, or a load of a revealed one, calls Activate,
 * which lets the body fall and opens the trigger zone; the player entering that zone brings up the
 * panel. The money, free and rewarded routes then meet in SendToMuseum, which records the
 * treasure, raises the events and destroys the object. Two flags guard the path: _isActive keeps
 * activation to one run, and _isSent keeps the sending to one.
 */
#include "game/gameplay/collectables/Treasure.h"

#include <variant>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/museum/MuseumExhibitionTableController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/TreasurePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Key of the revealed flag in the save record. OnSaving and OnLoading must agree on it, and
// records written under another key would load as not revealed.
constexpr const char* activeKey = "active";

int LevelCounter() {
    // Analytics get level 0 when there is no SaveManager.
    return SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
}

GamePanel* Hud() {
    return UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
}

void ShowWarning(const char* text) {
    if (GamePanel* hud = Hud()) hud->ShowGeneralPurposeWarningText(text);
}

// The museum's exhibition presents every sent treasure and ends the presentation itself; without one in
// the town (not revealed yet) nobody would give the player's input back.
bool IsExhibitionListening() {
    const TownController* town = TownController::Instance.Get();
    const Building* museum = town ? town->GetBuildingByBuildingID(BuildingID::Museum, 0) : nullptr;
    const auto* exhibition = museum ? museum->GetComponent<MuseumExhibitionTableController>() : nullptr;
    // Being present is not enough: a disabled component or an inactive object counts as not
    // listening.
    return exhibition && exhibition->isActiveAndEnabled();
}

}  // namespace

// Starts the treasure in its buried state, with the zone off and the panel hidden, so the player
// cannot open the panel before Activate runs.
void Treasure::Awake() {
    _rigidbody = gameObject().GetComponent<Rigidbody>();
    _undergroundObject = gameObject().GetComponent<UndergroundObject2>();
    _savableObject = gameObject().GetComponent<SavableObject>();
    if (Collider* zone = triggerCollider.Get()) zone->SetEnabled(false);
    ShowPanel(false);
    if (TreasurePanel* panel = treasurePanel.Get()) panel->SetPriceText(sendToMuseumPrice);
    // Saving and loading stay subscribed until OnDestroy, not just while enabled, so a disabled
    // treasure still writes and reads its state.
    if (SavableObject* savable = _savableObject.Get()) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &Treasure::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &Treasure::OnLoading));
    }
}

// Uses the component found in Awake. The subscriptions made here must match those removed in
// OnDisable one for one, or a click could reach its handler more than once after the object is
// switched off and on.
void Treasure::OnEnable() {
    if (UndergroundObject2* underground = _undergroundObject.Get())
        underground->Revealed.Add(Delegate<void()>(this, &Treasure::OnTreasureRevealed));
    if (TreasurePanel* panel = treasurePanel.Get()) {
        panel->SendToMuseumWithMoneyButtonClicked.Add(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithMoneyButtonClicked));
        panel->SendToMuseumWithMoneyButtonGrayedOutClicked.Add(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithMoneyButtonGrayedOutClicked));
        panel->SendToMuseumWithRewardedButtonClicked.Add(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithRewardedButtonClicked));
        panel->SendToMuseumFreeButtonClicked.Add(
            Delegate<void()>(this, &Treasure::OnSendToMuseumFreeButtonClicked));
    }
}

void Treasure::OnDisable() {
    if (UndergroundObject2* underground = _undergroundObject.Get())
        underground->Revealed.RemoveLast(Delegate<void()>(this, &Treasure::OnTreasureRevealed));
    if (TreasurePanel* panel = treasurePanel.Get()) {
        panel->SendToMuseumWithMoneyButtonClicked.RemoveLast(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithMoneyButtonClicked));
        panel->SendToMuseumWithMoneyButtonGrayedOutClicked.RemoveLast(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithMoneyButtonGrayedOutClicked));
        panel->SendToMuseumWithRewardedButtonClicked.RemoveLast(
            Delegate<void()>(this, &Treasure::OnSendToMuseumWithRewardedButtonClicked));
        panel->SendToMuseumFreeButtonClicked.RemoveLast(
            Delegate<void()>(this, &Treasure::OnSendToMuseumFreeButtonClicked));
    }
}

void Treasure::OnDestroy() {
    if (SavableObject* savable = _savableObject.Get()) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &Treasure::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &Treasure::OnLoading));
    }
}

// Replaces the template's price, which Awake has already written to the panel, so the text is
// updated along with it. A price of 0 or less changes neither.
void Treasure::SetTreasurePrice(int price) {
    if (price <= 0) return;
    sendToMuseumPrice = price;
    if (TreasurePanel* panel = treasurePanel.Get()) panel->SetPriceText(price);
}

void Treasure::OnTreasureRevealed() {
    // A treasure restored as active is found again by the same test after the load: one reveal is enough.
    if (_isActive) return;
    Activate();
}

// Shared by the reveal and the load, so a restored treasure gets the same falling body and open
// zone as a newly found one. Both callers check _isActive first; this method does not.
void Treasure::Activate() {
    if (Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(false);
    if (Collider* zone = triggerCollider.Get()) zone->SetEnabled(true);
    _isActive = true;
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        analytics->SendFirstTimeEvent(FirstTimeEventID::TreasureFound);
        analytics->TreasureFound(LevelCounter(), treasureID);
    }
}

void Treasure::ShowPanel(bool shown) {
    if (TreasurePanel* panel = treasurePanel.Get()) panel->gameObject().SetActive(shown);
}

void Treasure::OnTriggerEnter(Collider& other) {
    // The PlayerCharacter must sit on the same object as the entering collider; one on a parent is
    // not found. After sending, the panel stays shut even if the player is still in the zone.
    if (!_isActive || _isSent || !other.gameObject().GetComponent<PlayerCharacter>()) return;
    ShowPanel(true);
}

void Treasure::OnTriggerExit(Collider& other) {
    if (!_isActive || _isSent || !other.gameObject().GetComponent<PlayerCharacter>()) return;
    ShowPanel(false);
}

// Checks the balance, pays, updates the HUD and then sends. Having exactly the price is enough: at
// a price of 500, 500 passes and 499 gets the warning with nothing taken.
void Treasure::OnSendToMuseumWithMoneyButtonClicked() {
    if (_isSent) return;
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) return;
    // The buttons were chosen when the panel opened; the money may have gone since.
    if (save->GetCurrentCurrencyAmount() < sendToMuseumPrice) {
        ShowWarning("NOT ENOUGH MONEY!");
        return;
    }
    // The returned balance is what the HUD counter runs to, so it already has the price taken off.
    const int money = save->DecreaseCurrentCurrencyAmount(sendToMuseumPrice);
    if (GamePanel* hud = Hud())
        hud->AnimateCurrencyAmountText(CurrencyAmountHolderID::Money, CurrencyAnimationType::Counter, money);
    SendToMuseum(false);
}

void Treasure::OnSendToMuseumWithMoneyButtonGrayedOutClicked() {
    ShowWarning("NOT ENOUGH MONEY!");
}

// Asks first whether a rewarded advertisement is available and shows it only from the success
// callback. The treasure is sent from the display callback, so a failed check costs the player
// nothing but a warning.
void Treasure::OnSendToMuseumWithRewardedButtonClicked() {
    if (_isSent) return;
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) {
        ShowWarning("TRY AGAIN LATER!");
        return;
    }
    // The callbacks hold a Ref rather than this, because they may run after the treasure was
    // destroyed; the Ref then tests false.
    const Ref<Treasure> self(this);
    ads->HasRewarded(
        [self] {
            // The manager is fetched again because this callback may run later, when the earlier
            // pointer no longer holds.
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!self || !shower) return;
            shower->ShowRewarded(
                [self] {
                    // The advertisement may report back after the treasure was gone.
                    if (self) self->OnRewardedAdDisplayed();
                },
                {});
        },
        [] { ShowWarning("TRY AGAIN LATER!"); });
}

// Checks again, since the treasure may have been sent another way while the advertisement was on
// its way. Without this the rewarded event would be reported even though SendToMuseum had returned
// early.
void Treasure::OnRewardedAdDisplayed() {
    if (_isSent || isMarkedForDestruction()) return;
    SendToMuseum(true);
    if (GameEventManager* analytics = GameEventManager::Instance.Get())
        analytics->TreasureSentToMuseumWithRewarded(treasureID);
}

void Treasure::OnSendToMuseumFreeButtonClicked() {
    SendToMuseum(false);
}

// The single exit for the treasure. The collected list is updated before the events go out, so
// listeners that read it find this treasure already in it. withRewarded only affects the
// analytics.
void Treasure::SendToMuseum(bool withRewarded) {
    if (_isSent || isMarkedForDestruction()) return;
    // Set before any other work, so a second click or a listener that calls back in here cannot
    // send the treasure twice.
    _isSent = true;
    ShowPanel(false);
    SaveManager* save = SaveManager::Instance.Get();
    if (save) save->AddTreasureIDToCollectedTreasures(treasureID);
    if (SavableObject* savable = _savableObject.Get()) {
        DigForTreasureLevel* level =
            LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
        // The current level's save scope is tried first, then one found through the treasure's
        // parents; with neither, nothing is unregistered.
        SaveStateController* scope = level ? level->SaveStateController() : nullptr;
        if (!scope) scope = gameObject().GetComponentInParent<SaveStateController>();
        if (scope) scope->RemoveSavableObject(*savable);
    }
    // The museum's own first treasure and this one.
    const bool isPlayerSentFirstTreasure = save && save->GetCollectedTreasureIDs().size() == 2;
    // The treasure is still alive while listeners run, as Destroy comes at the end.
    EventManager::Get<TreasureSentToMuseum>().Execute(treasureID, isPlayerSentFirstTreasure);
    // Completion is raised after the sent event, so listeners see the sequence start before it
    // ends. When the exhibition is listening it must not be raised here, as it would end the
    // presentation early.
    if (!IsExhibitionListening()) EventManager::Get<TreasureDisplaySequenceCompleted>().Execute();
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        analytics->SendFirstTimeEvent(FirstTimeEventID::TreasureSentToMuseum);
        analytics->TreasureSentToMuseum(LevelCounter(), treasureID);
        analytics->TreasureSentToMuseum(LevelCounter(), treasureID, withRewarded);
    }
    Destroy(gameObject());
}

void Treasure::OnSaving(ObjectSaveData& record) {
    // Only the flag goes in here; the pose that OnLoading applies is read from the record's own
    // position and rotation.
    record.SetGenericValue(activeKey, _isActive);
}

void Treasure::OnLoading(const ObjectSaveData& record) {
    const auto* value = record.GetValueByKey(activeKey);
    // A missing key or a value that is not a bool gives null, which the next check treats like
    // false: the treasure stays buried at its authored pose.
    const bool* active = value ? std::get_if<bool>(value) : nullptr;
    if (!active || !*active || _isActive) return;
    // Pre-placed objects keep their authored pose; a revealed treasure has dropped out of it since.
    transform().SetPositionAndRotation(record.position, record.rotation);
    // Runs after the pose is set, so the body turns dynamic at the saved place instead of starting
    // to fall from the authored one.
    Activate();
}
