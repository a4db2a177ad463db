#pragma once
#include <vector>

#include "game/framework/statemachine/IState.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class SiftingBuilding;
class Worker;

// Carrying the dirt to the emptiest active sifting tank; the tank takes it while the worker stands in its
// worker area in this state. With no active sifting building it goes nowhere and chooses again each frame.
class DropSoil final : public IState {
public:
    explicit DropSoil(Worker& worker) : worker(&worker) {}

    std::string_view StateID() const override { return "DropSoil"; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    // None of the dirt carried on entry is still on the stack (true for none carried).
    bool AllDirtEmptied() const;
    SiftingBuilding* SelectedSiftingBuilding() const { return selectedSiftingBuilding.Get(); }

private:
    bool SelectSiftingBuilding();
    void GoToTank();

    Ref<Worker> worker;
    std::vector<CollectableItemType> acceptedTypes{CollectableItemType::Dirt};
    std::vector<Ref<CollectableItem>> dirtsToEmptyList;
    int initialDirtCount = 0;
    Ref<SiftingBuilding> selectedSiftingBuilding;
};
