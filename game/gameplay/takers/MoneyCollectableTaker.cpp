/*
 * Connects the taker to the saved currency: the balance limits the take, OnTake lowers it and
 * passes the new balance to the HUD. The flying object has no part in the accounting.
 */
#include "game/gameplay/takers/MoneyCollectableTaker.h"

#include <algorithm>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"

void MoneyCollectableTaker::OnTake(int takeAmount, int /*remainingAmount*/) {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) return;
    const int money = save->DecreaseCurrentCurrencyAmount(takeAmount);
    // The money is already spent here; a missing panel only skips the display.
    if (GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr)
        panel->SetCurrencyAmountText(CurrencyAmountHolderID::Money, money);
}

GameObject* MoneyCollectableTaker::GetCollectableObject() {
    const GameObject* player = PlayerObject();
    // With no object the base class treats the unit as landed, so the payment can complete without
    // a picture.
    if (!player || !PoolManager::Instance) return nullptr;
    GameObject* unit = PoolManager::Instance->Spawn(
        Pools::Types::Money, player->transform().position() + Vector3(0.0f, unitSpawnHeight, 0.0f),
        Math::identity);
    // A picture of the payment: the magnet must not pay it back.
    if (auto* item = unit ? unit->GetComponent<CollectableItem>() : nullptr)
        item->SetActiveState(false, 0.0f);
    return unit;
}

bool MoneyCollectableTaker::IsCollectableItemAvailable() const {
    return AvailableAmount() > 0;
}

int MoneyCollectableTaker::AvailableAmount() const {
    const SaveManager* save = SaveManager::Instance.Get();
    // No save manager or a negative balance counts as 0, which stops the takes and resets their
    // timers.
    return save ? std::max(save->GetCurrentCurrencyAmount(), 0) : 0;
}
