/*
 * Steers a worker through one round of dirt gathering and tells when the round is over. OnEnter
 * fixes a random target and the starting dirt count, then ChooseDirt picks an item and sends the
 * worker to it. UpdateState compares the stack with the starting count and chooses again when the
 * item is gone or inactive. The state puts nothing on the stack itself; it sees progress only as a
 * rise in the stack's dirt count.
 */
#include "game/town/workers/CollectDirt.h"

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerStackController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"

namespace {

CollectableStack* StackOf(const Worker* worker) {
    const WorkerStackController* stack = worker ? worker->WorkerStackController() : nullptr;
    return stack ? stack->CollectableStack() : nullptr;
}

int DirtCount(const Worker* worker) {
    const CollectableStack* stack = StackOf(worker);
    return stack ? stack->GetItemAmountByType(CollectableItemType::Dirt) : 0;
}

}  // namespace

void CollectDirt::OnEnter() {
    const CollectableStack* stack = StackOf(worker.Get());
    const int room = stack ? stack->RemainingCapacity() : 0;
    // The upper bound is room + 1 so that the full room can be drawn: room for 5 calls Range(1,
    // 6), giving 1 to 5. With no room or no stack the target is 1.
    dirtCountToNextState = room >= 1 ? Random::Range(1, room + 1) : 1;
    hasCollectEnoughDirt = false;
    collectTimer = 0.0f;
    initialDirtCount = currentDirtCount = DirtCount(worker.Get());
    ChooseDirt();
}

// Asks only the first area that reports dirt. When that area hands back nothing usable, the
// selection stays null and the next active UpdateState tries again.
void CollectDirt::ChooseDirt() {
    selectedDirt = nullptr;
    const LevelManager* levels = LevelManager::Instance.Get();
    const DigForTreasureLevel* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level || !worker) return;
    for (const Ref<DigArea>& area : level->DigAreas()) {
        if (!area || !area->IsAnyDirtOnArea()) continue;
        CollectableItem* dirt = area->GetDirtFromArea();
        if (dirt && dirt->IsActive()) {
            selectedDirt = dirt;
            if (WorkerMovementController* movement = worker->WorkerMovementController())
                movement->SetDestination(dirt->transform());
        }
        return;
    }
}

void CollectDirt::UpdateState() {
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (!movement || !movement->IsWorkerActive()) return;
    currentDirtCount = DirtCount(worker.Get());
    // Counts only what was gained since entry: starting with 3 dirt and a target of 4, the flag
    // turns true at 7.
    hasCollectEnoughDirt = currentDirtCount - initialDirtCount >= dirtCountToNextState;
    CollectableItem* dirt = selectedDirt.Get();
    if (!dirt || !dirt->IsActive()) {
        ChooseDirt();
        return;
    }
    const NavMeshAgent* agent = movement->WorkerAgent();
    if (agent && agent->remainingDistance() > arrivedDistance) return;
    collectTimer += Time::deltaTime();
    if (collectTimer < giveUpSeconds) return;
    Log::Info("Dirt'ü sil");
    // Off the area first, or ChooseDirt could be handed the same item again.
    if (Dirt* owner = dirt->gameObject().GetComponent<Dirt>()) owner->ResetAndRemoveFromOwnArea();
    ChooseDirt();
}

void CollectDirt::OnExit() {
    selectedDirt = nullptr;
    hasCollectEnoughDirt = false;
    dirtCountToNextState = 99;
    collectTimer = 0.0f;
}
