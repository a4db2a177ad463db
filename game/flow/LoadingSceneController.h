#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Sequence.h"

class AsyncOperation;
class FirebaseRemoteConfigFetchController;
class Image;
class RemoteConfigFetchController;

// The loading scene: loads the game scene in the background and lets it replace this one only once the
// load has reached 0.9, the progress bar has run its course and both remote-configuration fetchers have
// reported (success or failure alike; a report made before this controller subscribed counts too).
// Main thread only.
class LoadingSceneController final : public Behaviour {
public:
    static constexpr int gameSceneIndex = 2;
    static constexpr float fakeLoadingSeconds = 2.65f;  // the bar's whole course
    static constexpr float fullBarHoldSeconds = 1.0f;   // the full bar stays this long before activation

    // Scene settings.
    Ref<Image> progressBarFiller;
    Ref<RemoteConfigFetchController> remoteConfigFetchController;
    Ref<FirebaseRemoteConfigFetchController> firebaseRemoteConfigFetchController;

    bool IsFakeLoadingDone() const { return isFakeLoadingDone; }
    bool IsRemoteFetchingDone() const { return isRemoteFetchingDone; }
    bool IsFirebaseRemoteFetchingDone() const { return isFirebaseRemoteFetchingDone; }
    // The game scene's load once it was asked for, else null.
    const std::shared_ptr<AsyncOperation>& LoadOperation() const { return loadOperation; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRemoteFetchCompleted(bool success);
    void OnFirebaseRemoteFetchCompleted(bool success);
    void ReadEarlierReports();
    bool ReadyToActivate() const;
    void StartProgressAnimation();
    void SetFill(float value);
    Routine LoadGameScene();

    Sequence progressSequence;
    std::shared_ptr<AsyncOperation> loadOperation;
    bool isFakeLoadingDone = false;
    bool isRemoteFetchingDone = false;
    bool isFirebaseRemoteFetchingDone = false;
};
