/*
 * While the player stands in the area, Update moves a step of money from the save to the lock and
 * sends one coin through FlyUnit. The amount spent is counted at once, but the lock opens only
 * from a landing, in OnCoinLanded. The base class saves the amount spent and returns it through
 * RestorePaid.
 */
#include "game/flow/gates/GateMoneyLockController.h"

#include <algorithm>
#include <string>

#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

int GateMoneyLockController::StepForHoldTime(float seconds) {
    // The bounds are inclusive: 0.5 s still gives 1, 0.6 s gives 2, and anything beyond 3 s gives
    // 8.
    if (seconds <= 0.5f) return 1;
    if (seconds <= 1.0f) return 2;
    if (seconds <= 2.0f) return 3;
    if (seconds <= 3.0f) return 5;
    return 8;
}

void GateMoneyLockController::Start() {
    RefreshText();
}

void GateMoneyLockController::RefreshText() {
    // A restored amount above the price shows 0: with a price of 100 and 120 spent, -20 is clamped
    // up.
    if (Text* text = amountOfMoneyLeftForUnlockText.Get())
        text->text =
            std::to_string(std::clamp(unlockPrice - _currentMoneySpent, 0, std::max(unlockPrice, 0)));
}

void GateMoneyLockController::Update() {
    SaveManager* save = SaveManager::Instance.Get();
    if (_isUnlocked || !PlayerObject() || !save || save->GetCurrentCurrencyAmount() <= 0) {
        // Leaving the area or running out of money starts the hold time over, so the next payment
        // begins at step 1.
        _timer = 0.0f;
        SetShake(false);
        return;
    }
    if (!_canSpendMoney) return;
    _timer += Time::deltaTime();
    // With a price of 100, 97 spent, 50 held and 2.5 s on the timer, this is min(5, 3, 50) = 3,
    // which meets the price exactly.
    const int step = std::min(
        {StepForHoldTime(_timer), unlockPrice - _currentMoneySpent, save->GetCurrentCurrencyAmount()});
    if (step <= 0) return;
    SetShake(true);
    _currentMoneySpent = std::clamp(_currentMoneySpent + step, 0, std::max(unlockPrice, 0));
    const int money = save->DecreaseCurrentCurrencyAmount(step);
    if (GamePanel* hud = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
    RefreshText();
    if (_currentMoneySpent >= unlockPrice) _canSpendMoney = false;
    const Ref<GateMoneyLockController> self(this);
    FlyUnit(moneyPoolType, moneySpendPoint.Get(), 0.0f, true, [self] {
        if (self) self->OnCoinLanded();
    });
}

void GateMoneyLockController::OnCoinLanded() {
    // Coins that land after the opening one find _isUnlocked set and do nothing.
    if (!_isUnlocked && _currentMoneySpent >= unlockPrice) UnlockWhenPaid();
}

bool GateMoneyLockController::RestorePaid(int paid) {
    _currentMoneySpent = paid;
    RefreshText();
    // Saved while the last coins were still in the air: the price was paid, so the lock is open.
    _canSpendMoney = _currentMoneySpent < unlockPrice;
    return !_canSpendMoney;
}
