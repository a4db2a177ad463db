/*
 * Offers a sum of money that depends on the level counter and pays it at most once per offer.
 * Start and each completed level transition arm the pile; entering its area opens the panel, and
 * GetMoney pays, marks the level and shrinks the pile. The offered flag guards the payment, while
 * the current level keeps the lasting record of the collection. Since that record is valid only
 * after the level has loaded, Start arms first and a routine hides the pile later if needed.
 */
#include "game/flow/RewardedMoneyPile.h"

#include <algorithm>
#include <string>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace {

using PlayerHandler = Delegate<void(PlayerCharacter&)>;

// Without a SaveManager the counter is 0, which Start treats like the first level: no pile.
int LevelCounter() {
    const SaveManager* save = SaveManager::Instance.Get();
    return save ? save->GetLevelCounter() : 0;
}

DigForTreasureLevel* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
}

}  // namespace

void RewardedMoneyPile::OnEnable() {
    EventManager::Get<LevelTransitionCompleted>().AddListener(this,
                                                              &RewardedMoneyPile::OnLevelTransitionCompleted);
    if (playerInteractionArea) {
        // The area subscribed to is remembered apart from the public setting, so OnDisable removes
        // the handlers from the same area even if the setting was changed in between.
        _subscribedArea = playerInteractionArea;
        _subscribedArea->PlayerEnteredArea.Add(PlayerHandler(this, &RewardedMoneyPile::OnPlayerEnteredArea));
        _subscribedArea->PlayerExitedArea.Add(PlayerHandler(this, &RewardedMoneyPile::OnPlayerExitedArea));
    }
}

void RewardedMoneyPile::OnDisable() {
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(
        this, &RewardedMoneyPile::OnLevelTransitionCompleted);
    if (_subscribedArea) {
        _subscribedArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &RewardedMoneyPile::OnPlayerEnteredArea));
        _subscribedArea->PlayerExitedArea.RemoveLast(
            PlayerHandler(this, &RewardedMoneyPile::OnPlayerExitedArea));
    }
    _subscribedArea = nullptr;
}

void RewardedMoneyPile::Start() {
    // The first level has no pile. From the second on it is armed at once, before the saved flag
    // is known; the routine below takes it back if it was already collected.
    if (LevelCounter() > 1) {
        SetMoneyAmount();
    } else {
        Hide();
    }
    StartRoutine(WaitAndCheckIsMoneyPileAlreadyCollected());
}

void RewardedMoneyPile::SetMoneyAmount() {
    // A collected pile is left at scale 0 and possibly in mid-turn. The running shrink has to be
    // killed first, or it would go on overwriting the scale and rotation restored here.
    _shrinkSequence.Kill();
    transform().SetLocalScale(Vector3(1.0f));
    transform().SetLocalRotation(Math::identity);
    const GameDataManager* data = GameDataManager::Instance.Get();
    const std::vector<int>* amounts = data ? &data->MoneyPileAmountsByLevel() : nullptr;
    if (!amounts || amounts->empty()) {
        // Nothing to offer: no pile.
        Log::Warning("RewardedMoneyPile '" + gameObject().name +
                     "': no money pile amounts; no pile offered.");
        Hide();
        return;
    }
    const int last = static_cast<int>(amounts->size()) - 1;
    // The counter starts at 1 and the list at 0, and the last amount serves all later levels. With
    // three amounts, counter 2 takes index 1, counter 3 takes index 2 and counter 9 is held at
    // index 2.
    _holdedMoneyAmount = (*amounts)[static_cast<std::size_t>(std::clamp(LevelCounter() - 1, 0, last))];
    if (playerInteractionArea) playerInteractionArea->gameObject().SetActive(true);
    if (Text* text = moneyAmountText.Get()) text->text = "+" + std::to_string(_holdedMoneyAmount);
    _offered = true;
}

// Removes the pile at once, without the animation. The area is switched off too, since a pile of
// scale 0 could otherwise still open the panel.
void RewardedMoneyPile::Hide() {
    _shrinkSequence.Kill();
    transform().SetLocalScale(Vector3(0.0f));
    if (playerInteractionArea) playerInteractionArea->gameObject().SetActive(false);
    _offered = false;
}

Routine RewardedMoneyPile::WaitAndCheckIsMoneyPileAlreadyCollected() {
    // The level's flag is its saved one only once the level has restored itself.
    co_await WaitUntil([] {
        // The level is looked up anew on each check because it may not exist yet. The line after
        // the wait relies on the level this check has just found.
        const DigForTreasureLevel* level = CurrentLevel();
        return level && level->IsLoaded();
    });
    if (CurrentLevel()->IsMoneyPileCollected()) Hide();
}

void RewardedMoneyPile::OnLevelTransitionCompleted() {
    // The amount follows the counter as it stands now, so the counter must already be raised when
    // this event is sent.
    SetMoneyAmount();
}

void RewardedMoneyPile::GetMoney() {
    // Two guards: the flag stops a second call while the pile is shrinking, and the level's record
    // stops a call made before the routine has hidden a pile collected earlier. The flag falls
    // before the money is paid.
    if (!_offered) return;
    DigForTreasureLevel* level = CurrentLevel();
    if (level && level->IsMoneyPileCollected()) return;
    _offered = false;
    if (SaveManager* save = SaveManager::Instance.Get()) {
        // The display gets the total returned by the save rather than adding the amount itself, so
        // the two cannot drift apart.
        const int money = save->IncreaseCurrentCurrencyAmount(_holdedMoneyAmount);
        if (GamePanel* hud = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
            hud->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
    }
    if (level) level->MoneyPileCollected();
    if (GameEventManager::Instance) GameEventManager::Instance->RewardedMoneyPileCollected(LevelCounter());
    // Switched off at once, though the pile stays visible for another 1.25 seconds: 0.25 of delay,
    // then one second in which it shrinks and turns together.
    if (playerInteractionArea) playerInteractionArea->gameObject().SetActive(false);
    _shrinkSequence.Kill();
    _shrinkSequence = Tweens::NewSequence();
    _shrinkSequence.AppendInterval(shrinkDelay);
    _shrinkSequence.Append(Tweens::Scale(transform(), 0.0f, shrinkSeconds));
    _shrinkSequence.Join(Tweens::Rotate(transform(), Vector3(0.0f, 360.0f, 0.0f), shrinkSeconds));
    _shrinkSequence.SetEase(Ease::InBack);
}

void RewardedMoneyPile::OnPlayerEnteredArea(PlayerCharacter& /*player*/) {
    UIManager* ui = UIManager::Instance.Get();
    RewardedMoneyPilePanel* panel = ui ? ui->rewardedMoneyPilePanel.Get() : nullptr;
    if (!panel) return;
    // The panel needs to know which pile it offers before it is shown.
    panel->SetRewardedMoneyPile(this);
    ui->ShowPanel(Panel::Type::RewardedMoneyPile);
}

void RewardedMoneyPile::OnPlayerExitedArea(PlayerCharacter& /*player*/) {
    UIManager* ui = UIManager::Instance.Get();
    // Only the pile's own panel is closed; if another one lies on top, stepping out must not take
    // that one away.
    if (ui && ui->GetTopPanelOrPopupType() == Panel::Type::RewardedMoneyPile) ui->ReturnToPreviousPanel();
}
