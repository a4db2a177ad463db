#pragma once
#include <vector>

#include "game/framework/statemachine/IState.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class Worker;

// Walking from dirt to dirt on the current level; the worker magnet puts what lies near on the stack.
// A random number of dirt items (1 to the room left) makes the round "enough". A dirt the worker stands
// at for 0.25 s without taking it is given up: taken off its area, so nobody chooses it again.
class CollectDirt final : public IState {
public:
    static constexpr float giveUpSeconds = 0.25f;
    static constexpr float arrivedDistance = 0.1f;

    explicit CollectDirt(Worker& worker) : worker(&worker) {}

    std::string_view StateID() const override { return "CollectDirt"; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    bool HasCollectEnoughDirt() const { return hasCollectEnoughDirt; }
    int DirtCountToNextState() const { return dirtCountToNextState; }
    CollectableItem* SelectedDirt() const { return selectedDirt.Get(); }

private:
    void ChooseDirt();

    Ref<Worker> worker;
    std::vector<CollectableItemType> acceptedTypes{CollectableItemType::Dirt};
    int dirtCountToNextState = 99;
    int initialDirtCount = 0;
    int currentDirtCount = 0;
    bool hasCollectEnoughDirt = false;
    Ref<CollectableItem> selectedDirt;
    float collectTimer = 0.0f;
};
