#pragma once
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CharacterSkin;
class CollectableItem;
class CollectableStackCapacityIndicator;
class Upgrade;
class UpgradeTarget;

// Owns the stack on the player's back: its capacity follows the stack-capacity upgrade, it is rebuilt
// from SaveState.playerStackData at start and written back on every Save, it hangs at the worn skin's
// stack point, stacked dirt counts for the current level, and PlayerStackCapacityReached is raised on
// every change that leaves it without room.
//
// Lives on the player's root beside UpgradeTarget; the stack is the first CollectableStack among the
// children. One saver of the save cycle: counted in at Start, out when destroyed.
class PlayerStackController : public Behaviour {
public:
    Ref<CollectableStackCapacityIndicator> collectableStackIndicator;  // may be absent

    ::CollectableStack* CollectableStack() const { return _collectableStack.Get(); }

    // Capacity from the upgrade, truncated; never drops items already held.
    void CalculateStackCapacityWithUpgrade();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadSavedStack();
    void AttachItemHandlers();
    void DetachItemHandlers();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPlayerSkinChanged(CharacterSkin& skin);
    void SavePlayerStack();
    void OnStackAmountChanged(int count);
    void OnItemAddedToStack(CollectableItem& item);
    void OnItemRemovedFromStack();
    void UpdateIndicator();

    Ref<::CollectableStack> _collectableStack;
    Ref<UpgradeTarget> _upgradeTarget;
    Ref<::CollectableStack> _subscribedStack;  // the stack the handlers were added to
    bool _started = false;
    bool _itemHandlersAttached = false;
    bool _countedIn = false;
};
