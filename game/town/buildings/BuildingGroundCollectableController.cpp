/*
 * Catches items that reach the ground while not active and turns them into loose, collectable
 * objects. OnTriggerEnter filters by type and state, stops the item, registers it for saving and
 * then reports it through the callback.
 */
#include "game/town/buildings/BuildingGroundCollectableController.h"

#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void BuildingGroundCollectableController::OnTriggerEnter(Collider& other) {
    CollectableItem* item = other.GetComponent<CollectableItem>();
    // An active item lies or is carried; only one still in flight has missed its target.
    if (!item || item->CollectableItemData().itemType != typeForCheck || item->IsActive()) return;
    auto* physics = item->GetComponent<CollectablePhysicsController>();
    if (!physics) return;

    physics->ResetVelocity();
    item->SetActiveState(true, 0.0f);
    // Detached, the item no longer moves or disappears with whatever it hung under.
    item->transform().SetParent(nullptr);

    // Any link of this chain may be absent; the item is then still collectable and still reported,
    // only not added to the save scope.
    TownController* town = TownController::Instance.Get();
    TownSaveController* townSave = town ? town->TownSaveController() : nullptr;
    SaveStateController* scope = townSave ? townSave->SaveStateController() : nullptr;
    if (SavableObject* savable = item->GetComponent<SavableObject>(); savable && scope)
        scope->AddSavableObject(*savable);

    if (CollectableItemFallsIntoGround) CollectableItemFallsIntoGround(*item);
}
