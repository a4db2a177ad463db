#pragma once
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectableStackCapacityIndicator;
class CollectableStackMaxIndicator;
class Upgrade;
class UpgradeTarget;
class Worker;

// Owns the stack a worker carries: its capacity follows the worker stack-capacity upgrade, it is rebuilt
// at start from the saved entry under the worker's id and written back under that id on every Save, and
// stacked dirt counts for the current level.
//
// One saver of the save cycle, counted in when it wakes (before it can hear Save: a worker hired inside a
// frame that also saves must not let that cycle end without it) and out when destroyed. A Save that comes
// before the saved stack is rebuilt writes the saved entry back unchanged. Lives on the worker's root
// beside Worker and UpgradeTarget; the stack is the first CollectableStack among the children.
class WorkerStackController : public Behaviour {
public:
    Ref<CollectableStackCapacityIndicator> collectableStackIndicator;  // may be absent
    Ref<CollectableStackMaxIndicator> collectableStackMaxIndicator;    // may be absent

    ::CollectableStack* CollectableStack() const { return collectableStack.Get(); }
    // Capacity from the upgrade, truncated; never drops items already held.
    void CalculateStackCapacityWithUpgrade();
    // The handler of Save: this worker's entry in the saved state, then its report.
    void SaveWorkerStack();
    bool IsLoaded() const { return loaded; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadSavedStack();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnItemAdded(CollectableItem& item);
    void UpdateIndicators(bool both);

    Ref<::CollectableStack> collectableStack;
    Ref<::CollectableStack> subscribedStack;
    Ref<UpgradeTarget> upgradeTarget;
    Ref<Worker> worker;
    bool loaded = false;
    bool countedIn = false;
};
