#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/events/Delegate.h"

template <class Signature>
class MulticastDelegate;

// An ordered list of handlers; the same handler may sit in it more than once. Invoke walks the list as it
// stood when the call began: handlers added or removed meanwhile (also by a nested Invoke) change the next
// call only. The list is shared copy-on-write, so a call costs no copy unless a handler edits the list.
template <class... Args>
class MulticastDelegate<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(const Handler& handler) { Mutable().push_back(handler); }

    // Drops the last occurrence; false when the handler is not in the list.
    bool RemoveLast(const Handler& handler) {
        if (!handlers) return false;
        auto found = std::find(handlers->rbegin(), handlers->rend(), handler);
        if (found == handlers->rend()) return false;
        const auto index = std::distance(handlers->begin(), found.base()) - 1;
        auto& list = Mutable();
        list.erase(list.begin() + index);
        return true;
    }

    bool Empty() const { return !handlers || handlers->empty(); }
    int Count() const { return handlers ? static_cast<int>(handlers->size()) : 0; }

    void Invoke(Args... args) const {
        if (Empty()) return;
        // Holding the list keeps it alive and makes any edit during the call copy it first.
        const std::shared_ptr<const List> snapshot = handlers;
        // Plain lvalues: every handler gets the same payload, none may move from it.
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    List& Mutable() {
        if (!handlers) {
            handlers = std::make_shared<List>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<List>(*handlers);
        }
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};
