#pragma once
#include <string>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// Brings the app-analytics remote configuration up to date in the loading scene: fetches with a cache
// expiration of 0 (always asks the server), then activates what came, failed fetch or not. Reports once
// through FetchCompleted: true when the fetch succeeded and the activation finished; false when either
// failed, when they had not finished after safetyTime seconds of waiting, when there is no service, or
// when there is no internet (then already inside its creation). A listener that subscribes after the
// report reads HasReported / Result. Values are read elsewhere (GameDataManager). Main thread only.
class FirebaseRemoteConfigFetchController final : public Behaviour {
public:
    static constexpr float safetyTime = 5.0f;

    MulticastDelegate<void(bool)> FetchCompleted;

    bool HasReported() const { return reported; }
    bool Result() const { return result; }  // false until reported

protected:
    void Awake() override;

private:
    void OnFetched(const std::string& error);
    void OnActivated(const std::string& error);
    void Report(bool success);
    Routine WaitForFetch();

    bool _isFetchCompleted = false;  // the activation has ended
    float _safetyTimer = 0.0f;       // seconds spent waiting for it
    bool fetchSucceeded = false;
    bool activationSucceeded = false;
    bool reported = false;
    bool result = false;
};
