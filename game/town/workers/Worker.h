#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class WorkerMovementController;

// A hired worker: runs the dirt-to-money chain on its own. Its id ("worker_{0}" with its slot) is the
// key of its saved stack.
class Worker : public Behaviour {
public:
    const std::string& WorkerID() const { return workerID; }
    // Set by the worker building right after it creates the worker, before the worker starts.
    void SetWorkerID(std::string id) { workerID = std::move(id); }

    ::WorkerMovementController* WorkerMovementController() const { return movementController.Get(); }

protected:
    void Awake() override;

private:
    std::string workerID;
    Ref<::WorkerMovementController> movementController;
};
