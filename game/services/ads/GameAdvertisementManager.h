#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The one way the game asks for a rewarded advertisement. Every feature that grants something for
// watching first asks HasRewarded, then ShowRewarded, and grants in ShowRewarded's success callback.
// Callbacks may be empty; an empty one is simply not called. Main thread only.
//
// The mediation behind the SDK facade is not wired yet: no advertisement is ever loaded, so every
// question answers "not ready" and every show fails at once, as the facade would without a loaded ad.
class GameAdvertisementManager final : public Behaviour {
public:
    // Set in Awake; a second manager destroys its whole object. The manager survives scene loads.
    static Ref<GameAdvertisementManager> Instance;

    // onSuccess when an advertisement is loaded, else onFailed (and the next load is requested); either
    // runs before this returns.
    void HasRewarded(std::function<void()> onSuccess, std::function<void()> onFailed);
    // onSuccess once the advertisement was displayed, onFail when it could not be; the after-show steps
    // run before either.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // After every show, displayed or failed: ask for the next advertisement, then "RewardedAdShown".
    void OnRewardedAdShown();
};
