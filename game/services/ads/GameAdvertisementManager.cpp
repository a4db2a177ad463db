#include "game/services/ads/GameAdvertisementManager.h"

#include <string>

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
    if (Instance.Get() == this) Instance.Reset();
}

void GameAdvertisementManager::HasRewarded(std::function<void()> /*onSuccess*/, std::function<void()> onFailed) {
    Log::Info("HasRewarded => false");
    if (onFailed) onFailed();
}

void GameAdvertisementManager::ShowRewarded(std::function<void()> /*onSuccess*/, std::function<void()> onFail) {
    Log::Info("Rewarded Ad Failed, Because => ");
    OnRewardedAdShown();
    if (onFail) onFail();
}

void GameAdvertisementManager::OnRewardedAdShown() {
    if (GameEventManager::Instance) GameEventManager::Instance->RewardedAdShown();
}
