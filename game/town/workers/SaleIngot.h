#pragma once
#include <vector>

#include "game/framework/statemachine/IState.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class SalesBuilding;
class Worker;

// Carrying the ingots to the first sales building's worker sale area; the building loads them onto the
// truck while it waits for sale and the worker stands there in this state.
class SaleIngot final : public IState {
public:
    explicit SaleIngot(Worker& worker) : worker(&worker) {}

    std::string_view StateID() const override { return "SaleIngot"; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    // None of the ingots carried on entry is still on the stack (true for none carried).
    bool AllIngotsEmptied() const;
    SalesBuilding* SelectedSalesBuilding() const { return selectedSalesBuilding.Get(); }

private:
    void GoToSaleArea();

    Ref<Worker> worker;
    std::vector<CollectableItemType> acceptedTypes{CollectableItemType::Ingot};
    std::vector<Ref<CollectableItem>> ingotsToEmptyList;
    Ref<SalesBuilding> selectedSalesBuilding;
};
