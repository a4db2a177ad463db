#pragma once
#include <vector>
#include "game/gameplay/stack/CollectableStack.h"

#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class JunkBuildingTrayController;
class PlayerCharacter;
class PlayerInteractionArea;
class Transform;

// The older junk tray: takes items of the accepted types off the stack of the player standing in its
// area, one every itemGatheringFrequency seconds, and lets each jump onto its tray. The items are listed
// when the player enters (top first); the list outlives a visit. Nothing in the game creates one; a
// scene may place it.
class JunkBuilding : public Behaviour {
public:
    std::vector<CollectableItemType> acceptedItemTypes{CollectableItemType::Junk};
    Ref<PlayerInteractionArea> playerInteractionArea;
    float itemGatheringFrequency = 0.1f;  // seconds
    float yMaxPointAmount = 1.0f;         // jump height above itemMovePoint
    Ref<Transform> itemMovePoint;

    static constexpr float jumpSpeed = 0.5f;

    int ItemsToTakeCount() const { return static_cast<int>(_itemsOfAcceptableTypes.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);

    float _itemGatherTimer = 0.0f;
    Ref<CollectableStack> _playerStack;
    std::vector<Ref<CollectableItem>> _itemsOfAcceptableTypes;
    Ref<JunkBuildingTrayController> _trayController;
    Ref<PlayerInteractionArea> _subscribedArea;
};
