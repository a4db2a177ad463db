#include "game/framework/events/EventManager.h"

EventHub& EventManager::eventHub() {
    // Never freed: handlers and scoped connections may still reach their events while the process exits.
    static EventHub* const hub = new EventHub();
    return *hub;
}
