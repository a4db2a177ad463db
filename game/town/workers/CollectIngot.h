#pragma once
#include "game/framework/statemachine/IState.h"
#include "platform/engine/Ref.h"

class SiftingBuilding;
class Worker;

// Fetching ingots at the first sifting building's output; the building hands them over while the worker
// stands in its worker area in this state. Done once that output is empty.
class CollectIngot final : public IState {
public:
    explicit CollectIngot(Worker& worker) : worker(&worker) {}

    std::string_view StateID() const override { return "CollectIngot"; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    bool CollectedAllIngots() const { return collectedAllIngots; }
    SiftingBuilding* SelectedSiftingBuilding() const { return selectedSiftingBuilding.Get(); }

private:
    void GoToOutput();

    Ref<Worker> worker;
    bool collectedAllIngots = false;
    Ref<SiftingBuilding> selectedSiftingBuilding;
};
