/*
 * Holds the finished game scene back until the bar's animation and both configuration fetchers are
 * done. Three flags carry the state: the last step of the bar's sequence sets one, and the
 * fetchers' events or the polling of their earlier reports set the others. A routine started in
 * Start asks for the load, checks the flags together with the load's progress, then fills the bar,
 * holds it and allows activation.
 */
#include "game/flow/LoadingSceneController.h"

#include "game/services/remoteconfig/FirebaseRemoteConfigFetchController.h"
#include "game/services/remoteconfig/RemoteConfigFetchController.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

void LoadingSceneController::OnEnable() {
    // Only the bar's flag starts over here; the two fetch flags keep a report received before the
    // controller was disabled.
    isFakeLoadingDone = false;
    if (RemoteConfigFetchController* fetcher = remoteConfigFetchController.Get())
        fetcher->FetchCompleted.Add(
            Delegate<void(bool)>(this, &LoadingSceneController::OnRemoteFetchCompleted));
    if (FirebaseRemoteConfigFetchController* fetcher = firebaseRemoteConfigFetchController.Get())
        fetcher->FetchCompleted.Add(
            Delegate<void(bool)>(this, &LoadingSceneController::OnFirebaseRemoteFetchCompleted));
    // Read after subscribing: a report made before the listeners were added is found here, a later
    // one arrives through the event.
    ReadEarlierReports();
}

void LoadingSceneController::OnDisable() {
    if (RemoteConfigFetchController* fetcher = remoteConfigFetchController.Get())
        fetcher->FetchCompleted.RemoveLast(
            Delegate<void(bool)>(this, &LoadingSceneController::OnRemoteFetchCompleted));
    if (FirebaseRemoteConfigFetchController* fetcher = firebaseRemoteConfigFetchController.Get())
        fetcher->FetchCompleted.RemoveLast(
            Delegate<void(bool)>(this, &LoadingSceneController::OnFirebaseRemoteFetchCompleted));
}

void LoadingSceneController::OnDestroy() {
    // The sequence's callback and the fill steps use this object and its bar, so it must not run
    // on after them.
    progressSequence.Kill();
}

// The success value is ignored on purpose of the wait: a failed fetch ends it just as a successful
// one does.
void LoadingSceneController::OnRemoteFetchCompleted(bool) {
    isRemoteFetchingDone = true;
}

void LoadingSceneController::OnFirebaseRemoteFetchCompleted(bool) {
    isFirebaseRemoteFetchingDone = true;
}

// Can be called any number of times, as it only ever turns flags on. An absent fetcher counts as
// done, and because its flag is then set, the warning is not repeated on later calls.
void LoadingSceneController::ReadEarlierReports() {
    // A fetcher may have reported before anyone listened (offline it reports while being created).
    if (const RemoteConfigFetchController* fetcher = remoteConfigFetchController.Get()) {
        if (fetcher->HasReported()) isRemoteFetchingDone = true;
    } else if (!isRemoteFetchingDone) {
        Log::Warning("LoadingSceneController on '" + name() +
                     "': no cloud remote-config fetcher; not waiting for it");
        isRemoteFetchingDone = true;
    }
    if (const FirebaseRemoteConfigFetchController* fetcher = firebaseRemoteConfigFetchController.Get()) {
        if (fetcher->HasReported()) isFirebaseRemoteFetchingDone = true;
    } else if (!isFirebaseRemoteFetchingDone) {
        Log::Warning("LoadingSceneController on '" + name() +
                     "': no app-analytics remote-config fetcher; not waiting for it");
        isFirebaseRemoteFetchingDone = true;
    }
}

void LoadingSceneController::Start() {
    StartRoutine(LoadGameScene());
}

bool LoadingSceneController::ReadyToActivate() const {
    // The conditions may come true in any order, but all must hold in the same check. The null
    // test covers the time before the load was asked for.
    return loadOperation && loadOperation->progress() >= 0.9f && isFakeLoadingDone && isRemoteFetchingDone &&
           isFirebaseRemoteFetchingDone;
}

Routine LoadingSceneController::LoadGameScene() {
    StartProgressAnimation();
    co_await NextFrame();
    loadOperation = SceneManager::LoadSceneAsync(gameSceneIndex);
    if (!loadOperation) co_return;  // logged by the scene manager
    // Must come before the wait; with activation allowed, the game scene could take over as soon
    // as it was loaded, whatever the bar and the fetchers were doing.
    loadOperation->allowSceneActivation = false;
    co_await WaitUntil([this] {
        // Polled on each check as well, so a report that did not arrive through the event, or a
        // fetcher that has gone meanwhile, cannot hold up the wait.
        ReadEarlierReports();
        return ReadyToActivate();
    });
    progressSequence.Kill();
    SetFill(1.0f);
    co_await WaitForSeconds(fullBarHoldSeconds);
    loadOperation->allowSceneActivation = true;
}

void LoadingSceneController::SetFill(float value) {
    if (Image* bar = progressBarFiller.Get()) bar->fillAmount = value;
}

void LoadingSceneController::StartProgressAnimation() {
    progressSequence.Kill();
    progressSequence = Tweens::NewSequence();
    Image* bar = progressBarFiller.Get();
    // Without a bar the course still takes its time, so the wait stays the same.
    auto fill = [this, bar](float to, float duration) {
        if (bar)
            progressSequence.Append(UiTweens::FillAmount(*bar, to, duration));
        else
            progressSequence.AppendInterval(duration);
    };
    // The steps add up to 0.25 + 0.1 + 0.25 + 0.2 + 0.35 + 1.5 = 2.65 seconds, the value of
    // fakeLoadingSeconds, which must be changed by hand along with them. The bar is full after
    // 1.15 seconds; the flag follows 1.5 seconds later.
    fill(0.25f, 0.25f);
    progressSequence.AppendInterval(0.1f);
    fill(0.65f, 0.25f);
    progressSequence.AppendInterval(0.2f);
    fill(1.0f, 0.35f);
    progressSequence.AppendInterval(1.5f).AppendCallback([this] { isFakeLoadingDone = true; });
}
