#pragma once
#include "game/framework/events/EventHub.h"

// Where publishers and subscribers reach an event: EventManager::Get<UpgradeApplied>().Execute(upgrade).
// The same object always comes back, across scene loads, for the whole run.
class EventManager {
public:
    template <class T>
    static T& Get() {
        return eventHub().Get<T>();
    }

private:
    static EventHub& eventHub();
};
