/*
 * The event handler decides whether to ask and claims the prompt in the save, a routine holds the
 * delay, and ShowRateUs does the showing. ShowRateUs checks neither level nor saved flag, so a
 * direct call prompts whatever the save says. The listener lives only while the component is
 * enabled.
 */
#include "game/services/rateus/RateUsManager.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/services/rateus/GameAndroidReviewManager.h"
#include "platform/engine/GameObject.h"

Ref<RateUsManager> RateUsManager::Instance;

void RateUsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().transform().parent()) DontDestroyOnLoad(gameObject());
}

void RateUsManager::OnDestroy() {
    // A duplicate is destroyed too; without this test it would clear the surviving manager's
    // Instance.
    if (Instance.Get() == this) Instance.Reset();
}

void RateUsManager::OnEnable() {
    if (Instance.Get() != this) return;  // a duplicate on its way out hears nothing
    EventManager::Get<TreasureDisplaySequenceCompleted>().AddListener(
        this, &RateUsManager::OnTreasureDisplaySequenceCompleted);
}

void RateUsManager::OnDisable() {
    EventManager::Get<TreasureDisplaySequenceCompleted>().RemoveListener(
        this, &RateUsManager::OnTreasureDisplaySequenceCompleted);
}

void RateUsManager::OnTreasureDisplaySequenceCompleted() {
    SaveManager* save = SaveManager::Instance.Get();
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (!save || !data) return;
    // The level must match exactly: with a rate-us level of 5, a counter of 4 or 6 returns here
    // and only 5 goes on.
    if (save->GetLevelCounter() != data->RateUsLevel() || save->state.isRateUsShown) return;
    // Set before the wait: a second presentation meanwhile finds the prompt taken.
    save->SetRateUsShown();
    StartRoutine(ShowAfterDelay());
}

Routine RateUsManager::ShowAfterDelay() {
    co_await WaitForSeconds(showDelay);
    ShowRateUs();
}

void RateUsManager::ShowRateUs() {
    // The two steps are independent: a missing analytics manager does not hold back the review.
    if (GameEventManager* events = GameEventManager::Instance.Get()) events->RateUsShown();
    if (GameAndroidReviewManager* review = GameAndroidReviewManager::Instance.Get())
        review->RequestAndShowReview();
}
