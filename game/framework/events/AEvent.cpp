/*
 * Keeps two lists in step: callback holds the handlers in call order, and
 * subscriberHandlerDictionary holds those tied to an object, at most one per object. Adding with a
 * subscriber writes to both lists, and Execute prunes both before it invokes callback.
 */
#include "game/framework/events/AEvent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void AEvent<>::AddListener(const Handler& handler, GameObject* subscriber) {
    if (subscriber != nullptr) {
        const bool recorded =
            std::any_of(subscriberHandlerDictionary.begin(), subscriberHandlerDictionary.end(),
                        [&](const SubscriberHandler& entry) { return entry.subscriber.Get() == subscriber; });
        if (recorded) return;
        subscriberHandlerDictionary.push_back({Ref<GameObject>(subscriber), handler});
    }
    callback.Add(handler);
}

void AEvent<>::RemoveListener(const Handler& handler, GameObject* subscriber) {
    if (subscriber != nullptr) {
        auto entry =
            std::find_if(subscriberHandlerDictionary.begin(), subscriberHandlerDictionary.end(),
                         [&](const SubscriberHandler& e) { return e.subscriber.Get() == subscriber; });
        if (entry == subscriberHandlerDictionary.end()) return;
        subscriberHandlerDictionary.erase(entry);
    }
    callback.RemoveLast(handler);
}

void AEvent<>::Execute() {
    // An owner that is gone or switched off takes its handler with it before anyone is called.
    std::erase_if(subscriberHandlerDictionary, [this](const SubscriberHandler& entry) {
        const GameObject* owner = entry.subscriber.Get();
        // Dropping is final: an owner switched off during one Execute and back on later hears
        // nothing until it is added again.
        if (owner != nullptr && owner->activeInHierarchy()) return false;
        callback.RemoveLast(entry.handler);
        return true;
    });
    // Runs after the pruning pass is complete, so handlers may edit the dictionary.
    callback.Invoke();
}
