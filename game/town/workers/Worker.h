#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectIngot;
class CollectDirt;
class DropSoil;
class SaleIngot;
class StateController;
class WorkerIdle;
class WorkerMovementController;
class WorkerStackController;

// A hired worker: runs the dirt-to-money chain on its own. Its decisions are a five-state machine
// (WorkerIdle, CollectDirt, DropSoil, CollectIngot, SaleIngot) whose guards look only at its own stack,
// the level's dig areas, the sifting building's output and the sales building's state; the buildings do
// the unloading and loading while it stands in their worker areas. The machine is built 0.25 s after the
// worker starts and begins in WorkerIdle; before that nothing runs. Its id ("worker_{0}" with its slot)
// is the key of its saved stack.
//
// Lives on the worker's root beside StateController, WorkerMovementController, WorkerStackController,
// WorkerCharacter and the worker magnet.
class Worker : public Behaviour {
public:
    static constexpr float setUpDelay = 0.25f;  // seconds after start before the machine is built

    const std::string& WorkerID() const { return workerID; }
    // Set by the worker building right after it creates the worker, before the worker starts.
    void SetWorkerID(std::string id) { workerID = std::move(id); }

    ::WorkerMovementController* WorkerMovementController() const { return movementController.Get(); }
    ::WorkerStackController* WorkerStackController() const { return stackController.Get(); }
    ::StateController* StateController() const { return stateController.Get(); }
    // The current state's id; empty before the machine is built.
    std::string_view CurrentStateID() const;

    // The guards' conditions, read-only.
    bool IsWorkerHasCapacity() const;      // the stack has room
    bool IsAnyDirtOnWorker() const;        // some dirt on the stack
    bool IsEnoughIngotOnWorker() const;    // some ingot on the stack
    bool IsWorkerStackEmpty() const;       // neither dirt nor ingots
    bool IsDirtMoreThanIngot() const;      // dirt count at least the ingot count
    bool IsEnoughIngotsOnSiftings() const;  // the first sifting building's output holds items
    bool IsTruckWaitingForSale() const;    // the first sales building is in "WaitingForSale"
    bool IsAnyDirtOnLevel() const;         // some dig area of the current level has dirt

    // Builds the machine and enters WorkerIdle; called once, by the worker itself.
    void CreateStateController();

protected:
    void Awake() override;
    void Start() override;

private:
    int StackAmount(CollectableItemType type) const;

    std::string workerID;
    Ref<::WorkerMovementController> movementController;
    Ref<::WorkerStackController> stackController;
    Ref<::StateController> stateController;
    bool machineBuilt = false;
};
