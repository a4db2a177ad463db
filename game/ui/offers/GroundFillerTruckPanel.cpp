#include "game/ui/offers/GroundFillerTruckPanel.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/panels/UIManager.h"

void GroundFillerTruckPanel::InitializePanel(GroundFillerTruck& truck, DiggableGround& ground) {
    _groundFillerTruck = truck;
    _diggableGround = ground;
}

void GroundFillerTruckPanel::OnFillTheGroundTransactionCompleted(bool withRewarded) {
    if (UIManager::Instance) UIManager::Instance->ReturnToPreviousPanel();
    if (_diggableGround) _diggableGround->Refill();
    if (_groundFillerTruck) _groundFillerTruck->Disappear();
    if (GameEventManager::Instance) {
        const int level = SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
        GameEventManager::Instance->GroundFilled(level, withRewarded);
    }
}
