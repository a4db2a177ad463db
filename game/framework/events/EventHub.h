#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/framework/events/IEvent.h"

// The one object of each event class, created on its first request and kept until the process ends.
// Main thread only.
class EventHub {
public:
    template <class T>
    T& Get() {
        static_assert(std::is_base_of_v<IEvent, T> && std::is_default_constructible_v<T>);
        const std::size_t id = TypeId<T>();
        if (id >= events.size()) events.resize(id + 1);
        auto& slot = events[id];
        // The object sits on the heap, so references handed out stay valid while the table grows.
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

private:
    static std::size_t NextTypeId();

    // A small number per event class, handed out on first use; the table is indexed by it.
    template <class T>
    static std::size_t TypeId() {
        static const std::size_t id = NextTypeId();
        return id;
    }

    std::vector<std::unique_ptr<IEvent>> events;
};
