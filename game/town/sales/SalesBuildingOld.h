#pragma once
#include <vector>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class PlayerCharacter;
class PlayerInteractionArea;

// An older sale point without truck or states: the player's accepted items move onto its stack one per
// saleFrequency, and a full stack is cleared away.
class SalesBuildingOld : public Behaviour {
public:
    Ref<PlayerInteractionArea> interactionAreaForSale;
    std::vector<CollectableItemType> acceptedCollectableTypes{CollectableItemType::Ingot};
    float saleFrequency = 0.05f;
    Ref<CollectableStack> salesStack;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);

    float _timer = 0.0f;
    Ref<CollectableStack> _playerStack;
    std::vector<Ref<CollectableItem>> _collectableItemsForSale;
    bool _itemsRemoving = false;
    Ref<PlayerInteractionArea> _subscribedArea;
};
