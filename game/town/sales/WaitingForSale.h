#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/statemachine/IState.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/town/buildings/StackOwner.h"
#include "platform/engine/Ref.h"

class GameObject;
class PlayerCharacter;
class PlayerInteractionArea;
class SalesBuilding;
class WorkerCharacter;
class WorkerInteractionArea;

// The truck stands at the building with its tailgate open; every character in a sale area hands over
// its accepted goods, one item per saleFrequency each, until the load is full.
class WaitingForSale final : public IState {
public:
    WaitingForSale(std::string stateID, SalesBuilding& salesBuilding);
    ~WaitingForSale() override;

    std::string_view StateID() const override { return _stateID; }
    void OnEnter() override;
    void UpdateState() override;
    void FixedUpdateState() override {}
    void OnExit() override;

    const std::vector<StackOwner>& StackOwners() const { return _stackOwners; }

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void OnWorkerEnteredArea(WorkerCharacter& worker);
    void OnWorkerExitedArea(WorkerCharacter& worker);
    void Subscribe();
    void Unsubscribe();
    void AddStackOwner(GameObject& owner, const std::vector<CollectableItemType>& types);
    void RemoveStackOwner(const GameObject& owner);
    // False when the owner is a worker busy with something else: the pass ends there this frame.
    bool LoadNextItem(StackOwner& record);

    std::string _stateID;
    Ref<SalesBuilding> _salesBuilding;
    std::vector<StackOwner> _stackOwners;
    bool _isIngotGathered = false;
    std::vector<CollectableItemType> _workerAcceptedTypes{CollectableItemType::Ingot};
    Ref<PlayerInteractionArea> _subscribedPlayerArea;
    Ref<WorkerInteractionArea> _subscribedWorkerArea;
};
