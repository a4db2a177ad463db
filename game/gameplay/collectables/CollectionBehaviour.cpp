/*
 * Holds the steps that collection behaviours share: taking an item out of the save scopes, letting
 * it drop, and showing the "+1" text. They are static and keep no state, working only on the
 * object passed in. A missing manager, scope or component is passed over quietly, and the rest of
 * the step still runs where it can.
 */
#include "game/gameplay/collectables/CollectionBehaviour.h"

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/ui/hud/FloatingText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/math/Color.h"

namespace {

constexpr float plusOneHeight = 2.5f;         // above the collector's position
constexpr float plusOneScatterRadius = 0.5f;  // so texts of a quick burst do not sit on each other

}  // namespace

void CollectionBehaviour::LeaveSaveScopes(GameObject& itemObject) {
    SavableObject* savable = itemObject.GetComponent<SavableObject>();
    if (!savable) return;
    // The town and the level are tried independently, so a missing link in the first chain does
    // not keep the item in the second scope.
    if (TownController* town = TownController::Instance.Get())
        if (TownSaveController* townSaves = town->TownSaveController())
            if (SaveStateController* scope = townSaves->SaveStateController())
                scope->RemoveSavableObject(*savable);
    if (LevelManager* levels = LevelManager::Instance.Get())
        if (DigForTreasureLevel* level = levels->CurrentLevel())
            if (SaveStateController* scope = level->SaveStateController())
                scope->RemoveSavableObject(*savable);
}

void CollectionBehaviour::DropLoose(CollectableItem& item) {
    item.transform().SetParent(nullptr, true);
    // An item whose activation wait still runs is dropped but stays uncollectable.
    item.isActive = !item.IsWaitingForActivation();
    if (auto* physics = item.gameObject().GetComponent<CollectablePhysicsController>())
        physics->ActivatePhysics();
}

void CollectionBehaviour::ShowPlusOneText(GameObject& collector) {
    PoolManager* pools = PoolManager::Instance.Get();
    if (!pools) return;
    // For a collector at height 1 the text is centred on 3.5 and scattered by up to 0.5, so it
    // appears between 3.0 and 4.0.
    const Vector3 position = collector.transform().position() + Vector3(0.0f, plusOneHeight, 0.0f) +
                             Random::insideUnitSphere() * plusOneScatterRadius;
    GameObject* text =
        pools->Spawn(Pools::Types::SimpleFloatingText, position, Math::identity, &collector.transform());
    if (!text) return;
    if (auto* floating = text->GetComponent<FloatingText>())
        floating->SetText("+1", Color(1.0f, 1.0f, 1.0f, 1.0f));
}
