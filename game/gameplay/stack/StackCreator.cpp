/*
 * Fills a stack once in Start and empties it again in Update. Awake has to find the stack first,
 * since both later steps return early without it. Start spawns pooled objects, places them in the
 * next slot and registers them until the amount is reached or a step fails. Update measures how
 * long a player has stood in the area and lets that player collect one to three items a frame.
 */
#include "game/gameplay/stack/StackCreator.h"

#include <string>

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

void StackCreator::Awake() {
    _stack = gameObject().GetComponentInChildren<CollectableStack>(true);
    if (!_stack) Log::Error("StackCreator of '" + gameObject().name + "': no CollectableStack to fill");
}

void StackCreator::Start() {
    CollectableStack* stack = _stack.Get();
    PoolManager* pools = PoolManager::Instance.Get();
    if (!stack || stackInitialAmount <= 0) return;
    if (!pools) {
        Log::Warning("StackCreator of '" + gameObject().name + "': no PoolManager; the pile stays empty");
        return;
    }
    for (int i = 0; i < stackInitialAmount; ++i) {
        GameObject* object = pools->Spawn(stackItemType);
        if (!object) return;
        CollectableItem* item = object->GetComponent<CollectableItem>();
        if (!item) {
            Log::Warning("StackCreator of '" + gameObject().name + "': pool " +
                         std::to_string(static_cast<int>(stackItemType)) + " gives no CollectableItem");
            // There is no item to reset here, so the bare object goes back to the pool it came
            // from, and filling stops.
            pools->Despawn(stackItemType, *object);
            return;
        }
        Transform& itemTransform = object->transform();
        itemTransform.SetParent(stack->transform(), false);
        // The position is read before AddItem, and as a local one, so the parent must already be
        // the stack.
        itemTransform.SetLocalPosition(stack->GetNextItemPosition());
        itemTransform.SetLocalRotation(Math::identity);
        if (!stack->AddItem(*item)) {
            // A full pile: the spare item goes back rather than lying untracked under the stack.
            item->ResetAndDespawn();
            return;
        }
        item->CollectableItemData().SetValue(1);
    }
}

void StackCreator::Update() {
    CollectableStack* stack = _stack.Get();
    const PlayerInteractionArea* area = pia.Get();
    PlayerCharacter* player = area ? area->PlayerCharacter() : nullptr;
    if (!stack || !player || stack->ItemCount() == 0) {
        // Leaving the area or emptying the pile restarts the ramp, so the next hold begins at one
        // item a frame.
        _holdTimer = 0.0f;
        return;
    }
    _holdTimer += Time::deltaTime();
    // The bounds belong to the slower step: 0.5 s still gives 1 item, 0.75 s gives 2, 1.0 s gives
    // 2 and 1.2 s gives 3.
    const int count = _holdTimer <= twoItemsAfter ? 1 : _holdTimer <= threeItemsAfter ? 2 : 3;
    const auto items = stack->GetLastNItems(count, true);
    if (!items) return;
    GameObject& collector = player->gameObject();
    for (CollectableItem* item : *items)
        if (item) item->Collect(collector);
}
