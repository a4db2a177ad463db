/*
 * Turns a completed payment into a refilled ground and a departing truck. InitializePanel stores
 * the pair, OnEnable prices the buy buttons and subscribes to their holder, and the holder's
 * TransactionCompleted leads to the one handler that acts on both.
 */
#include "game/ui/offers/GroundFillerTruckPanel.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/UIManager.h"

void GroundFillerTruckPanel::InitializePanel(GroundFillerTruck& truck, DiggableGround& ground) {
    _groundFillerTruck = truck;
    _diggableGround = ground;
}

void GroundFillerTruckPanel::OnEnable() {
    BuildingPanel::OnEnable();
    IndependentBuyButtonsHolder* holder = fillTheGroundButtonsHolder.Get();
    if (!holder) return;
    _subscribedHolder = holder;
    holder->CheckButtonStates(refillPrice);
    holder->TransactionCompleted.Add(
        Delegate<void(bool)>(this, &GroundFillerTruckPanel::OnFillTheGroundTransactionCompleted));
}

// Unsubscribes from the holder remembered by OnEnable, not from the public field, so reassigning
// the field meanwhile cannot leave the handler behind on the old holder.
void GroundFillerTruckPanel::OnDisable() {
    BuildingPanel::OnDisable();
    if (IndependentBuyButtonsHolder* holder = _subscribedHolder.Get())
        holder->TransactionCompleted.RemoveLast(
            Delegate<void(bool)>(this, &GroundFillerTruckPanel::OnFillTheGroundTransactionCompleted));
    _subscribedHolder = nullptr;
}

void GroundFillerTruckPanel::OnFillTheGroundTransactionCompleted(bool withRewarded) {
    if (UIManager::Instance) UIManager::Instance->ReturnToPreviousPanel();
    if (_diggableGround) _diggableGround->Refill();
    if (_groundFillerTruck) _groundFillerTruck->Disappear();
    if (GameEventManager::Instance) {
        // Without a save manager the event still goes out, with level 0.
        const int level = SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
        GameEventManager::Instance->GroundFilled(level, withRewarded);
    }
}
