/*
 * Wraps the game's rewarded-ad requests in lambdas that log the outcome and run the caller's
 * callback, then hands them to the QuarnSdk facade. For a show, the shared after-show steps run
 * before the caller's callback and RewardedShowEnded fires after it, on both outcomes.
 */
#include "game/services/ads/GameAdvertisementManager.h"

#include <string>
#include <utility>

#include "game/sdk/legacy/QuarnSdk.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<GameAdvertisementManager> GameAdvertisementManager::Instance;

void GameAdvertisementManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().transform().parent()) DontDestroyOnLoad(gameObject());
}

void GameAdvertisementManager::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too. Without the comparison it would clear
    // the reference to the manager that stays.
    if (Instance.Get() == this) Instance.Reset();
}

void GameAdvertisementManager::HasRewarded(std::function<void()> onSuccess, std::function<void()> onFailed) {
    QuarnSdk::REWARDED_HasRewarded(
        [onSuccess = std::move(onSuccess)] {
            Log::Info("HasRewarded => true");
            if (onSuccess) onSuccess();
        },
        [onFailed = std::move(onFailed)](const AdError*) {
            Log::Info("HasRewarded => false");
            if (onFailed) onFailed();
        });
}

// The callbacks wait in the facade, possibly past this manager; they only look for it to report the end.
void GameAdvertisementManager::ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail) {
    // The lambdas hold this Ref instead of a raw this, so a late answer can test whether the
    // manager still exists before it touches RewardedShowEnded.
    const Ref<GameAdvertisementManager> self(this);
    QuarnSdk::REWARDED_ShowRewarded(
        [self, onSuccess = std::move(onSuccess)] {
            Log::Info("Rewarded Ad Shown!");
            OnRewardedAdShown();
            if (onSuccess) onSuccess();
            if (GameAdvertisementManager* manager = self.Get()) manager->RewardedShowEnded.Invoke(true);
        },
        [self, onFail = std::move(onFail)](const AdError* error) {
            // The error may be null, in which case the reason is logged as empty text.
            Log::Info("Rewarded Ad Failed, Because => " + (error ? error->message : std::string()));
            OnRewardedAdShown();
            if (onFail) onFail();
            if (GameAdvertisementManager* manager = self.Get()) manager->RewardedShowEnded.Invoke(false);
        });
}

void GameAdvertisementManager::OnRewardedAdShown() {
    // Static and free of member state, so it also works when the answer arrives after the manager
    // is gone.
    QuarnSdk::REWARDED_HasRewarded(nullptr, nullptr);
    if (GameEventManager::Instance) GameEventManager::Instance->RewardedAdShown();
}
