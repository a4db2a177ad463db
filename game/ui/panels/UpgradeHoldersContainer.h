#pragma once
#include <vector>

#include "game/framework/upgrades/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"

class Upgrade;
class UpgradeHolder;
class UpgradeTarget;
class UpgradeTutorialHolder;

// The rows of a building panel, one per listed upgrade type in that order, rebuilt at every enable from
// the target of the panel above and the save. The first row whose upgrade has a bubble, is affordable and
// whose tutorial is not completed gets the bubble; at most one per opening. Every UpgradeApplied while
// enabled re-evaluates every row.
class UpgradeHoldersContainer : public Behaviour {
public:
    std::vector<UpgradeType> upgradeTypes;  // per-object setting: one row each, in this order
    Template upgradeHolderTemplate;         // a row; its root carries an UpgradeHolder
    float rowSpacing = 0.0f;  // rows stack down from the first at this pitch (canvas units); 0: as built

    // Rebuilds the rows (see above). Runs at every enable.
    void Initialize();
    void UpdateUpgradeHolders();
    void DestroyUpgradeHolders();

    const std::vector<Ref<UpgradeHolder>>& UpgradeHolders() const { return _upgradeHolders; }
    UpgradeTutorialHolder* ShownUpgradeTutorialHolder() const {
        return _currentShownUpgradeTutorialHolder.Get();
    }

protected:
    void OnEnable() override;
    void Start() override;      // the first opening's bubble locks the panel 0.1 s later
    void OnDisable() override;  // stops listening; a shown bubble goes and releases its lock

private:
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnTutorialOkButtonClicked();
    void RemoveShownBubble();

    std::vector<Ref<UpgradeHolder>> _upgradeHolders;
    Ref<UpgradeTutorialHolder> _currentShownUpgradeTutorialHolder;
    Ref<UpgradeTarget> _upgradeTarget;
    Tween _lockDelay;
    bool _lockTaken = false;
};
