/*
 * Builds the upgrade rows of a panel and looks after the one tutorial bubble that may sit on them.
 * Enabling rebuilds the rows and then listens for UpgradeApplied, which refreshes their buttons;
 * disabling undoes the listening and removes the bubble. The bubble's lock is a pair of events,
 * UpgradeTutorialStarted and UpgradeTutorialEnded, and _lockTaken records that the first was
 * raised without the second. Each way of removing the bubble therefore has to settle that flag.
 */
#include "game/ui/panels/UpgradeHoldersContainer.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/haptics/GameVibrationManager.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeTutorialHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void UpgradeHoldersContainer::OnEnable() {
    Initialize();
    EventManager::Get<UpgradeApplied>().AddListener(this, &UpgradeHoldersContainer::OnUpgradeApplied);
}

// The engine calls this once, after the first enable, so bubbles of later openings take no lock.
// The delayed call compares the bubble it captured with the current one, which differs once OK was
// pressed or the rows were rebuilt.
void UpgradeHoldersContainer::Start() {
    if (!_currentShownUpgradeTutorialHolder) return;
    const Ref<UpgradeHoldersContainer> self(this);
    const Ref<UpgradeTutorialHolder> bubble(_currentShownUpgradeTutorialHolder);
    _lockDelay = Tweens::DelayedCall(
        0.1f,
        [self, bubble] {
            // A bubble already answered or gone takes no lock.
            if (!self || !bubble || self->_currentShownUpgradeTutorialHolder != bubble) return;
            if (bubble->isMarkedForDestruction() || !self->isActiveAndEnabled()) return;
            // Set before the event, so a listener that closes the panel at once still gets the
            // lock released.
            self->_lockTaken = true;
            EventManager::Get<UpgradeTutorialStarted>().Execute();
        },
        true);
}

void UpgradeHoldersContainer::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &UpgradeHoldersContainer::OnUpgradeApplied);
    // Stopped before the bubble goes, so a pending delay cannot lock a closed panel.
    _lockDelay.Kill();
    RemoveShownBubble();
}

void UpgradeHoldersContainer::Initialize() {
    BuildingPanel* panel = GetComponentInParent<BuildingPanel>(true);
    _upgradeTarget = panel ? panel->GetUpgradeTarget() : nullptr;
    // Done before the target is checked, so no rows of an earlier target remain when there is none
    // now.
    DestroyUpgradeHolders();
    UpgradeTarget* target = _upgradeTarget.Get();
    if (!target) return;
    // Starts a load when none is ready, so a watch click finds one.
    if (GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get()) ads->HasRewarded({}, {});
    const GameUpgradesManager* upgrades = GameUpgradesManager::Instance.Get();
    const SaveManager* save = SaveManager::Instance.Get();
    const int money = save ? save->GetCurrentCurrencyAmount() : 0;
    for (const UpgradeType type : upgradeTypes) {
        const Upgrade* upgrade = upgrades ? upgrades->GetUpgradeByUpgradeType(type) : nullptr;
        if (!upgrade) continue;
        GameObject& row = Instantiate(upgradeHolderTemplate, transform());
        UpgradeHolder* holder = row.GetComponent<UpgradeHolder>();
        // A template without an UpgradeHolder on its root gives no row, and the stray object is
        // removed.
        if (!holder) {
            Destroy(&row);
            continue;
        }
        // With money 60 and costs of 80 and 50, the second row gets the bubble, if its tutorial is
        // still open. Without a save there is no bubble.
        if (!upgrade->upgradeTutorialHolder.empty() && !_currentShownUpgradeTutorialHolder &&
            upgrade->CalculateUpgradeCost(*target) <= money && save &&
            !save->IsTutorialCompleted(upgrade->tutorialID)) {
            if (const Template* bubbleTemplate = TemplateRegistry::Find(upgrade->upgradeTutorialHolder)) {
                GameObject& bubbleObject = Instantiate(*bubbleTemplate, row.transform());
                if (RectTransform* rect = bubbleObject.GetComponent<RectTransform>())
                    rect->anchoredPosition = Vector2(0.0f);
                if (UpgradeTutorialHolder* bubble = bubbleObject.GetComponent<UpgradeTutorialHolder>()) {
                    bubble->InitializeUpgradeTutorialHolder(upgrade->tutorialID);
                    bubble->OkButtonClicked.Add(
                        Delegate<void()>(this, &UpgradeHoldersContainer::OnTutorialOkButtonClicked));
                    // Ends the search: the condition above fails for the rows that follow.
                    _currentShownUpgradeTutorialHolder = bubble;
                }
            }
        }
        // Counts the rows built so far, so skipped types leave no gap: at a pitch of 120 the third
        // row is moved down by 240.
        if (RectTransform* rect = row.GetComponent<RectTransform>(); rect && rowSpacing > 0.0f)
            rect->anchoredPosition.y -= rowSpacing * static_cast<float>(_upgradeHolders.size());
        holder->Initialize(*upgrade, *target);
        _upgradeHolders.emplace_back(holder);
    }
}

// Refreshes buttons, not level texts; the row that sold the level has already written its own.
void UpgradeHoldersContainer::UpdateUpgradeHolders() {
    for (const Ref<UpgradeHolder>& holder : _upgradeHolders)
        if (UpgradeHolder* row = holder.Get()) row->CheckButtonStates();
}

// The bubble goes first because it is a child of a row; destroyed along with it, it would leave
// its lock in place.
void UpgradeHoldersContainer::DestroyUpgradeHolders() {
    RemoveShownBubble();
    for (const Ref<UpgradeHolder>& holder : _upgradeHolders)
        if (UpgradeHolder* row = holder.Get()) Destroy(&row->gameObject());
    _upgradeHolders.clear();
}

// Which upgrade was bought does not matter, as the rows share the same money and a purchase can
// change what others can afford.
void UpgradeHoldersContainer::OnUpgradeApplied(const Upgrade&) {
    UpdateUpgradeHolders();
    if (GameVibrationManager* haptics = GameVibrationManager::Instance.Get())
        haptics->Vibrate(HapticTypes::Selection);
}

void UpgradeHoldersContainer::OnTutorialOkButtonClicked() {
    UpgradeTutorialHolder* bubble = _currentShownUpgradeTutorialHolder.Get();
    if (!bubble) return;
    // The ID is read from the bubble, so this has to precede its destruction.
    if (SaveManager* save = SaveManager::Instance.Get()) save->CompleteTutorial(bubble->GetTutorialID());
    bubble->OkButtonClicked.RemoveLast(
        Delegate<void()>(this, &UpgradeHoldersContainer::OnTutorialOkButtonClicked));
    Destroy(&bubble->gameObject());
    _currentShownUpgradeTutorialHolder = nullptr;
    _lockTaken = false;  // the bubble's own UpgradeTutorialEnded released it
}

// The reference and the flag are cleared before anything is destroyed or raised, so a nested call
// finds nothing left to do. The tutorial is not marked completed, so the bubble can return at the
// next build.
void UpgradeHoldersContainer::RemoveShownBubble() {
    UpgradeTutorialHolder* bubble = _currentShownUpgradeTutorialHolder.Get();
    _currentShownUpgradeTutorialHolder = nullptr;
    if (bubble) {
        bubble->OkButtonClicked.RemoveLast(
            Delegate<void()>(this, &UpgradeHoldersContainer::OnTutorialOkButtonClicked));
        Destroy(&bubble->gameObject());
    }
    // Checked apart from the bubble, so the lock is released even if the bubble has already been
    // destroyed.
    if (_lockTaken) {
        // Gone without its OK: the panel must not stay locked.
        _lockTaken = false;
        EventManager::Get<UpgradeTutorialEnded>().Execute();
    }
}
