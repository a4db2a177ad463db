/*
 * Runs the store review in two asynchronous steps: it requests a review info, then launches the
 * flow with it. The info is kept in reviewInfo between the launch and its callback, which clears
 * it.
 */
#include "game/services/rateus/GameAndroidReviewManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<GameAndroidReviewManager> GameAndroidReviewManager::Instance;

void GameAndroidReviewManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().transform().parent()) DontDestroyOnLoad(gameObject());
}

void GameAndroidReviewManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void GameAndroidReviewManager::RequestAndShowReview() {
    // The platform's service, looked up at each use: the host may replace it between runs of the flow.
    IStoreReview* reviewClient = IStoreReview::Current();
    if (!reviewClient) {
        Log::Warning("GameAndroidReviewManager on '" + gameObject().name +
                     "': no store review service; no review is asked for");
        return;
    }
    // The callback may come after this manager is destroyed; the captured Ref then tests false and
    // the answer is dropped.
    const Ref<GameAndroidReviewManager> self(this);
    reviewClient->RequestReviewFlow([self](const std::string& error, std::optional<StoreReviewInfo> info) {
        if (self) self->OnReviewFlowRequested(error, std::move(info));
    });
}

void GameAndroidReviewManager::OnReviewFlowRequested(const std::string& error,
                                                     std::optional<StoreReviewInfo> info) {
    // An error or a missing info ends the attempt silently, leaving reviewInfo as it was.
    if (!error.empty()) return;
    if (!info) return;
    reviewInfo = std::move(info);
    // Looked up again, as the service may have changed or gone since the request; without one the
    // stored info is discarded.
    IStoreReview* client = IStoreReview::Current();
    if (!client) {
        reviewInfo.reset();
        return;
    }
    const Ref<GameAndroidReviewManager> self(this);
    client->LaunchReviewFlow(*reviewInfo, [self] {
        if (self) self->reviewInfo.reset();
    });
}
