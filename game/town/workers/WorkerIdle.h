#pragma once
#include "game/framework/statemachine/IState.h"
#include "platform/engine/Ref.h"

class Worker;

// Resting at the worker's spawn point: sent there on entry, and again whenever it may move but its
// agent has no path (a warp or a rebuilt mesh cleared it).
class WorkerIdle final : public IState {
public:
    explicit WorkerIdle(Worker& worker) : worker(&worker) {}

    std::string_view StateID() const override { return "WorkerIdle"; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override {}

private:
    void GoHome();

    Ref<Worker> worker;
};
