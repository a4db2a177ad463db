/*
 * While the player stands in the area and holds keys, Update moves the keys that are still needed
 * from the save to the lock and sends one flying unit per key. Paying and opening are separate
 * steps: the paid count grows as keys leave, and the landing callbacks count the units down until
 * the last one calls UnlockWhenPaid. The base class saves the paid count and hands it back through
 * RestorePaid.
 */
#include "game/flow/gates/GateKeyLockController.h"

#include <algorithm>
#include <string>

#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void GateKeyLockController::Start() {
    SetAmountOfGateKeyForUnlockText();
}

void GateKeyLockController::SetAmountOfGateKeyForUnlockText() {
    Text* text = amountOfGateKeyLeftForUnlockText.Get();
    if (!text) return;
    // std::clamp requires its upper bound not to be below the lower one, so a negative needed
    // amount is raised to 0 first.
    const int given = std::clamp(_currentGateKeyAmount, 0, std::max(unlockGateKeyAmount, 0));
    text->text = std::to_string(given) + "/" + std::to_string(unlockGateKeyAmount);
}

void GateKeyLockController::Update() {
    SaveManager* save = SaveManager::Instance.Get();
    if (_isUnlocked || !PlayerObject() || !save || save->GetGateKeyAmount() <= 0) {
        SetShake(false);
        return;
    }
    if (!_canSendGateKey) return;
    // With 5 needed, 3 given and 4 held, this takes min(4, 2) = 2 and leaves 2 in the save.
    const int keys = std::min(save->GetGateKeyAmount(), unlockGateKeyAmount - _currentGateKeyAmount);
    if (keys <= 0) return;
    SetShake(true);
    _currentGateKeyAmount = std::clamp(_currentGateKeyAmount + keys, 0, std::max(unlockGateKeyAmount, 0));
    const int held = save->DecreaseGateKeyAmount(keys);
    if (GamePanel* hud = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::GateKey, held);
    SetAmountOfGateKeyForUnlockText();
    if (_currentGateKeyAmount >= unlockGateKeyAmount) _canSendGateKey = false;
    CreateAndAnimateGateKey(keys);
}

void GateKeyLockController::CreateAndAnimateGateKey(int amount) {
    const Ref<GateKeyLockController> self(this);
    // The whole amount is added before the first FlyUnit call, because FlyUnit runs the callback
    // at once when it has no unit to show. Three keys leave after 0, 0.25 and 0.5 s.
    _keysInFlight += amount;
    for (int i = 0; i < amount; ++i)
        FlyUnit(gateKeyPoolType, gateKeySendPoint.Get(), keyInterval * static_cast<float>(i), false, [self] {
            if (self) self->OnGateKeyLanded();
        });
}

void GateKeyLockController::OnGateKeyLanded() {
    _keysInFlight = std::max(_keysInFlight - 1, 0);
    // The keys given are counted as they leave; the lock opens as the last of them arrives.
    if (!_isUnlocked && _keysInFlight == 0 && _currentGateKeyAmount >= unlockGateKeyAmount) UnlockWhenPaid();
}

bool GateKeyLockController::RestorePaid(int paid) {
    _currentGateKeyAmount = paid;
    SetAmountOfGateKeyForUnlockText();
    // Saved while the last keys were still in the air: they were given, so the lock is open.
    _canSendGateKey = _currentGateKeyAmount < unlockGateKeyAmount;
    return !_canSendGateKey;
}
