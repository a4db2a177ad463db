/*
 * Waits for a dig at a high enough level counter, then marks itself done and schedules the reveal.
 */
#include "game/ui/tutorials/UpgradeShovelTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "platform/tween/Tweens.h"

void UpgradeShovelTutorial::OnEnable() {
    EventManager::Get<::Dig>().AddListener(this, &UpgradeShovelTutorial::OnDig);
}

void UpgradeShovelTutorial::OnDisable() {
    EventManager::Get<::Dig>().RemoveListener(this, &UpgradeShovelTutorial::OnDig);
}

void UpgradeShovelTutorial::OnDig() {
    const SaveManager* save = SaveManager::Instance.Get();
    if (!save || IsCompleted() || save->GetLevelCounter() < upgradeBuildingRevealLevel) return;
    MarkCompleted();  // the digs of the next moments find it done
    Tweens::DelayedCall(
        revealDelay,
        [self = Ref<UpgradeShovelTutorial>(this)] {
            // Disabling the object does not cancel the delayed call, and the object may be
            // destroyed before it runs, so the Ref is tested first.
            if (self) self->RevealWithTutorial(BuildingID::Upgrade);
        },
        true);
}
