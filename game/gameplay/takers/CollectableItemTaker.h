#pragma once
#include <vector>
#include "game/gameplay/stack/CollectableStack.h"

#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/takers/CollectableTaker.h"

class CollectableItem;
class PlayerCharacter;

// Takes items of one type off the player's stack. The items are listed when the player enters its area
// (top first); items stacked later wait for the next entry, and listed items that have left the stack
// meanwhile are passed over.
class CollectableItemTaker final : public CollectableTaker {
public:
    CollectableItemType requiredItemType = CollectableItemType::Dirt;  // editor setting

protected:
    void OnEnable() override;   // listens to its area's enter and exit
    void OnDisable() override;  // removes both
    void OnTake(int /*takeAmount*/, int /*remainingAmount*/) override {}
    GameObject* GetCollectableObject() override;  // the next listed item, taken off the stack
    bool IsCollectableItemAvailable() const override;
    int AvailableAmount() const override;  // listed items still on the stack

private:
    void OnPlayerEnteredInteractionArea(PlayerCharacter& player);
    void OnPlayerExitedInteractionArea(PlayerCharacter& player);

    Ref<CollectableStack> _collectableStack;
    std::vector<Ref<CollectableItem>> _collectableItemsToTake;
    Ref<PlayerInteractionArea> _subscribedArea;
};
