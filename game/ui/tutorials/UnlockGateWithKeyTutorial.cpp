/*
 * Counts gate keys in the save and starts a showing for chosen counts, after waiting for other
 * tutorials to finish. CompleteTutorial then either closes the step for good or returns it to
 * idle, depending on the saved count. A separate routine from Start removes the step once the
 * tuning says that gates do not open with keys.
 */
#include "game/ui/tutorials/UnlockGateWithKeyTutorial.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "game/ui/tutorials/TutorialWithIndicatorHelper.h"

namespace {

bool IsAnyTutorialActive() {
    const TutorialManager* manager = TutorialManager::Instance.Get();
    return manager && manager->IsAnyTutorialActive();
}

}  // namespace

void UnlockGateWithKeyTutorial::Start() {
    IndicatorTutorial::Start();
    // The base Start may already have asked for the removal of a completed step; no routine is
    // needed then.
    if (isMarkedForDestruction()) return;
    StartRoutine(KeepForKeyGates());
}

Routine UnlockGateWithKeyTutorial::KeepForKeyGates() {
    co_await WaitUntil([] { return static_cast<bool>(GameDataManager::Instance); });
    if (!GameDataManager::Instance->GateUnlockedWithKey()) RemoveTutorial();
}

void UnlockGateWithKeyTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<GateKeyCollected>().AddListener(this, &UnlockGateWithKeyTutorial::OnGateKeyCollected);
}

void UnlockGateWithKeyTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<GateKeyCollected>().RemoveListener(this, &UnlockGateWithKeyTutorial::OnGateKeyCollected);
}

void UnlockGateWithKeyTutorial::OnGateKeyCollected() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save || isMarkedForDestruction()) return;
    // Counted before the tests below, so keys that bring no showing still move the total: counts 1
    // and 3 show, 2 and 4 only count.
    const int count = save->IncreaseTutorialGateKeyAmount();
    if (IsCompleted() || (count != firstShowingKey && count != lastShowingKey)) return;
    StartRoutine(ShowWhenFree());
}

Routine UnlockGateWithKeyTutorial::ShowWhenFree() {
    // Tested again each frame, so a key picked up during another tutorial gets its showing later
    // instead of losing it.
    co_await WaitUntil([] { return !IsAnyTutorialActive(); });
    co_await WaitForSeconds(startDelay);
    // The showing of an earlier key may have completed the step meanwhile.
    if (IsCompleted()) co_return;
    StartTutorial();
}

void UnlockGateWithKeyTutorial::CompleteTutorial() {
    // Lets an end through only for a showing that is under way, so a second call raises no second
    // TutorialEnded.
    if (!_isTutorialStarted || _hasEnded) return;
    EventManager::Get<TutorialEnded>().Execute(this);
    if (TutorialWithIndicatorHelper* helper = _tutorialHelper.Get()) helper->CompleteTutorial();
    const SaveManager* save = SaveManager::Instance.Get();
    // Three or more: keys counted past the third while a showing waited must not keep the step open.
    if (save && save->GetTutorialGateKeyAmount() >= lastShowingKey) {
        _hasEnded = true;
        MarkCompleted();
        RemoveTutorial(removalDelay);
        return;
    }
    // Back to idle for the next key: a showing that ends with 1 key counted leaves the step alive,
    // and the one for key 3 can still complete it.
    _isTutorialStarted = false;
}
