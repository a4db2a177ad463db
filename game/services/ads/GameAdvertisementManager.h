#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"

// The one way the game asks for a rewarded advertisement. Every feature that grants something for
// watching first asks HasRewarded, then ShowRewarded, and grants in ShowRewarded's success callback,
// which runs once the advertisement is displayed (closing it early takes nothing back). Both go to the
// SDK facade (QuarnSdk); whether an advertisement is loaded is known only behind it. Rewarded
// advertisements are never paced: one may follow another at once. Callbacks may be empty; an empty one
// is simply not called. Main thread only.
class GameAdvertisementManager final : public Behaviour {
public:
    // Set in Awake; a second manager destroys its whole object. The manager survives scene loads.
    static Ref<GameAdvertisementManager> Instance;

    // After every show has ended, once its own callback has run: true when the advertisement was
    // displayed, false when it failed. For the play summary; the game grants nothing through it.
    CallbackList<bool> RewardedShowEnded;

    // onSuccess when an advertisement is loaded, else onFailed (and the next load is requested); either
    // runs before this returns, and nothing follows when that load ends. With both empty it only starts
    // a load when none is ready (the panels' pre-load).
    void HasRewarded(std::function<void()> onSuccess, std::function<void()> onFailed);
    // onSuccess once the advertisement was displayed, onFail when it could not be (at once when none is
    // loaded); the after-show steps run before either. A show whose answer never comes calls nothing; a
    // second show while one is pending replaces its callbacks.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // After every show, displayed or failed: ask for the next advertisement, then "RewardedAdShown".
    static void OnRewardedAdShown();
};
